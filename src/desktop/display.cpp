// SPDX-License-Identifier: MIT

#include "display.h"

#ifdef LUMIKRA_DISPLAY_CHECK
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

// QMessageLogContext cannot be copied; its strings are Qt's static ones.
struct Message
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<Message> heldMessages;

// What the environment offers Qt, in the words of the variables a user sets.
QString environmentNames(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(variable))
                           : QStringLiteral("%1=%2").arg(QLatin1String(variable),
                                                         QString::fromLocal8Bit(value));
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt's fatal text is the advice to reinstall; its warnings before it say what failed.
    QStringList reasons = {environmentNames("DISPLAY"), environmentNames("WAYLAND_DISPLAY")};
    for (const Message &message : std::as_const(heldMessages)) {
        QString reason = message.text.simplified();
        if (reason.endsWith(u'.'))
            reason.chop(1);
        reasons.append(reason);
    }
    const QByteArray line = QStringLiteral("plumikra: no display could be opened (%1); set DISPLAY "
                                           "to a running X server or WAYLAND_DISPLAY to a running "
                                           "Wayland compositor\n")
                                .arg(reasons.join(QStringLiteral(", ")))
                                .toLocal8Bit();
    std::fputs(line.constData(), stderr);
    // Nothing of the program has started that would need to be ended in order.
    _exit(1);
}

} // namespace

DisplayCheck::DisplayCheck()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

void DisplayCheck::done()
{
    if (!previousHandler)
        return;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    for (const Message &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

#endif
