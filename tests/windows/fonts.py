#!/usr/bin/python3
"""Whether the window's texts are drawn in the fonts it asks for, not in a fallback.

Each text is cut out of a screenshot of the window's client area at its place in the form,
reduced to its ink, and compared with the same text drawn by FreeType in the font it should
have and in rival fonts (serif fallbacks and other sans faces), at a range of pixel sizes. The
expected font must match the shape of the ink well, and better than every rival. Texts the
form's style sheet gives "Arial" expect Liberation Sans (Arial's metric twin, which the Wine
prefix maps Arial to); the others use the message font, which is Tahoma under Wine.

Usage: fonts.py SCREENSHOT UI_FILE   (run from Debian's python3, which has Pillow)
"""
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops, ImageDraw, ImageFont

LIBERATION = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
TAHOMA = "/usr/share/wine/fonts/tahoma.ttf"
FONTS = {
    "Liberation Sans": LIBERATION,
    "Tahoma": TAHOMA,
    "DejaVu Sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "Liberation Serif": "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "DejaVu Serif": "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
}
STYLESHEET_FAMILIES = {"Arial": "Liberation Sans"}
MESSAGE_FONT = "Tahoma"
# Under Wine the message font is Tahoma 8 pt, 11 px at 96 dpi; the search around it finds the
# size without building it in.
MESSAGE_SIZES = range(9, 16)
# A text drawn in its font overlaps its FreeType rendering by 0.6 to 0.8 (rasterisers differ
# in hinting); a fallback face stays well below.
MIN_MATCH = 0.5
MIN_LEAD = 0.08

# The texts looked at: headings and buttons in Arial, a caption in the message font. Buttons
# are cut 4 px inside their frame.
CHECKED = {"Label1": 0, "Label2": 0, "b_mischfarbe": 4, "bzurueck": 4, "Label3": 0, "l_magenta": 0}


def form(ui_file):
    """{name: (x, y, w, h, text)} of the form's widgets and the style sheet's fonts
    {name: (family, pixel size)}."""
    root = ET.parse(ui_file).getroot()
    widgets, fonts = {}, {}
    for w in root.iter("widget"):
        rect = w.find("property[@name='geometry']/rect")
        text = w.find("property[@name='text']/string")
        if rect is not None:
            x, y, width, height = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
            widgets[w.get("name")] = (x, y, width, height, text.text if text is not None else None)
        sheet = w.find("property[@name='styleSheet']/string")
        if sheet is not None and sheet.text:
            for selectors, body in re.findall(r"([^{}]+)\{([^}]*)\}", sheet.text):
                family = re.search(r'font-family:\s*"?([^";]+)"?', body)
                size = re.search(r"font-size:\s*(\d+)px", body)
                if family and size:
                    for s in selectors.split(","):
                        fonts[s.strip().lstrip("#")] = (family.group(1).strip(), int(size.group(1)))
    return widgets, fonts


def ink(gray):
    """The text's pixels as a 0/255 mask cropped to their box: whatever is clearly darker
    than the background, which is the crop's commonest shade."""
    histogram = gray.histogram()
    background = max(range(256), key=lambda v: histogram[v])
    mask = gray.point(lambda v: 255 if v < background - 90 else 0)
    box = mask.getbbox()
    return mask.crop(box) if box else None


def rendering(font_file, size, text):
    font = ImageFont.truetype(font_file, size)
    left, top, right, bottom = font.getbbox(text)
    image = Image.new("L", (right - left + 20, bottom - top + 20), 255)
    ImageDraw.Draw(image).text((10 - left, 10 - top), text, font=font, fill=0)
    return ink(image)


def overlap(a, b):
    """Intersection over union of two masks, at the best of the offsets up to 2 px apart."""
    size = (max(a.width, b.width) + 4, max(a.height, b.height) + 4)
    base = Image.new("L", size, 0)
    base.paste(a, (2, 2))
    scores = [0.0]
    for dx in range(-2, 3):
        for dy in range(-2, 3):
            moved = Image.new("L", size, 0)
            moved.paste(b, (2 + dx, 2 + dy))
            both = ImageChops.multiply(base, moved).histogram()[255]
            either = ImageChops.lighter(base, moved).histogram()[255]
            scores.append(both / either if either else 0.0)
    return max(scores)


def best(actual, text, font_file, sizes):
    """The best overlap over the sizes and the width the best size gives."""
    scored = []
    for size in sizes:
        candidate = rendering(font_file, size, text)
        if candidate is not None:
            scored.append((overlap(actual, candidate), size, candidate.width))
    return max(scored)


def main():
    screenshot, ui_file = sys.argv[1], sys.argv[2]
    window = Image.open(screenshot).convert("L")
    widgets, fonts = form(ui_file)
    failures = 0
    for name, inset in CHECKED.items():
        x, y, w, h, text = widgets[name]
        text = text.replace("&", "")
        if name in fonts:
            family, size = fonts[name]
            expected, sizes = STYLESHEET_FAMILIES[family], [size]
        else:
            expected, sizes = MESSAGE_FONT, MESSAGE_SIZES
        # Labels size themselves to their text, so theirs may reach past the form's width, up
        # to the next control on their line.
        right = x + w - inset
        if not inset:
            right = min([window.width] + [ox for ox, oy, ow, oh, _ in widgets.values()
                                          if ox >= x + w and oy < y + h and oy + oh > y])
        actual = ink(window.crop((x + inset, y + inset, right, y + h - inset)))
        if actual is None:
            print(f"FAIL: {name} ({text!r}): no text found at {x},{y}")
            failures += 1
            continue
        match, size, width = best(actual, text, FONTS[expected], sizes)
        rivals = {f: best(actual, text, path, range(min(sizes) - 2, max(sizes) + 3))[0]
                  for f, path in FONTS.items() if f != expected}
        rival = max(rivals, key=rivals.get)
        # Widths of the same font and size agree within a few pixels whatever the rasteriser.
        width_ok = abs(width - actual.width) <= max(3, actual.width // 25)
        ok = match >= MIN_MATCH and match >= rivals[rival] + MIN_LEAD and width_ok
        print(f"{'ok' if ok else 'FAIL'}: {name} ({text!r}) is drawn in {expected} {size}px: "
              f"overlap {match:.2f}, width {actual.width} px against {width}; "
              f"nearest rival {rival} {rivals[rival]:.2f}")
        failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
