/*
 * Turns a Qt warning raised during a call into an AppError. For the call's length a message
 * handler is installed that keeps the first warning or critical message from the calling thread
 * and passes every message on to the handler that was there before. The old handler is put back
 * when the call ends, also when it throws. activeCapture links the handler to the one capture on
 * the stack. copyToClipboard runs the clipboard's setImage through this.
 */
#include "clipboard.h"

#include "core/errors.h"
#include "core/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>

namespace {

// The warning caught by failOnQtWarning's handler; calls do not nest.
struct WarningCapture
{
    QtMessageHandler previous = nullptr;
    const QThread* thread = nullptr;
    QString first;
};
WarningCapture* activeCapture = nullptr;

void captureWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    WarningCapture* capture = activeCapture;
    // Messages from other threads, and any after the first, are only forwarded.
    if (capture && QThread::currentThread() == capture->thread && (type == QtWarningMsg || type == QtCriticalMsg)
        && capture->first.isNull())
        capture->first = text;
    if (capture && capture->previous)
        capture->previous(type, context, text);
}

} // namespace

void failOnQtWarning(const QString& message, const std::function<void()>& call)
{
    WarningCapture capture;
    capture.thread = QThread::currentThread();
    activeCapture = &capture;
    capture.previous = qInstallMessageHandler(captureWarning);
    // The destructor also runs when call throws, so the old handler never stays replaced.
    struct Restore
    {
        WarningCapture& capture;
        ~Restore()
        {
            qInstallMessageHandler(capture.previous);
            activeCapture = nullptr;
        }
    } restore{capture};
    call();
    if (!capture.first.isNull())
        throw AppError(message);
}

void copyToClipboard(const QImage& picture)
{
    failOnQtWarning(texts::cannotOpenClipboard(), [&picture] { QGuiApplication::clipboard()->setImage(picture); });
}
