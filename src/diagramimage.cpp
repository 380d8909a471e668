// SPDX-License-Identifier: MIT

#include "diagramimage.h"

#include "diagramgeometry.h"

#include <cmath>

namespace {

using diagram::boardSide;
using diagram::centres;
using diagram::radius;
using diagram::regionColours;

// 8 x 8 samples give 65 blend levels, finer than the eye can tell apart on an edge this short.
constexpr int grid = 8;

} // namespace

QImage renderMixingDiagram(QSize size)
{
    if (size.isEmpty())
        return {};

    QImage image(size, QImage::Format_RGB32);
    const double sx = boardSide / size.width();
    const double sy = boardSide / size.height();

    // A pixel whose centre lies farther than half its diagonal from every circle cannot be
    // crossed by one, so it takes its region's colour as is; only the thin band along the
    // circles needs sampling, which keeps the whole picture cheap.
    const double reach = 0.5 * std::hypot(sx, sy);
    const double inner = radius > reach ? (radius - reach) * (radius - reach) : -1.0;
    const double outer = (radius + reach) * (radius + reach);

    for (int py = 0; py < size.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) * sy;
        for (int px = 0; px < size.width(); ++px) {
            const double x = (px + 0.5) * sx;
            int inside = 0;   // discs that hold the whole pixel
            int crossing = 0; // discs whose circle may pass through it
            for (std::size_t i = 0; i < centres.size(); ++i) {
                const double dx = x - centres[i].x;
                const double dy = y - centres[i].y;
                const double d2 = dx * dx + dy * dy;
                if (d2 < inner)
                    inside |= 1 << i;
                else if (d2 <= outer)
                    crossing |= 1 << i;
            }
            if (!crossing) {
                line[px] = regionColours[inside];
                continue;
            }

            // Only the circles through the pixel can differ between its samples.
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int j = 0; j < grid; ++j) {
                const double ys = (py + (j + 0.5) / grid) * sy;
                for (int k = 0; k < grid; ++k) {
                    const double xs = (px + (k + 0.5) / grid) * sx;
                    int mask = inside;
                    for (std::size_t i = 0; i < centres.size(); ++i) {
                        const double dx = xs - centres[i].x;
                        const double dy = ys - centres[i].y;
                        if ((crossing >> i & 1) && dx * dx + dy * dy < radius * radius)
                            mask |= 1 << i;
                    }
                    const QRgb c = regionColours[mask];
                    red += qRed(c);
                    green += qGreen(c);
                    blue += qBlue(c);
                }
            }
            constexpr int n = grid * grid;
            line[px] = qRgb((red + n / 2) / n, (green + n / 2) / n, (blue + n / 2) / n);
        }
    }
    return image;
}
