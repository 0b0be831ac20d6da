/*
 * Reads the microphone permission and asks for it, answering through a callback. With or without
 * Qt's permission support, the answer takes one path: a queued call that reads MicrophoneAccess()
 * afresh.
 */
#include "framework/platform/Microphone.h"

#include <QCoreApplication>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#if QT_CONFIG(permissions)
#define TESSARY_HAS_PERMISSIONS
#include <QPermissions>
#endif
#endif

namespace hx::platform {

EMicrophoneAccess MicrophoneAccess()
{
#ifdef TESSARY_HAS_PERMISSIONS
    switch (qApp->checkPermission(QMicrophonePermission())) {
    case Qt::PermissionStatus::Undetermined:
        return EMicrophoneAccess::Undetermined;
    case Qt::PermissionStatus::Denied:
        return EMicrophoneAccess::Denied;
    case Qt::PermissionStatus::Granted:
        break;
    }
#endif
    return EMicrophoneAccess::Granted;
}

void RequestMicrophoneAccess(QObject* context, std::function<void(EMicrophoneAccess)> onAnswer)
{
    const auto answerLater = [context, onAnswer = std::move(onAnswer)] {
        // Queued, so onAnswer never runs inside RequestMicrophoneAccess() itself, even when no
        // question is needed; Qt drops the call if context is destroyed first.
        QMetaObject::invokeMethod(
            context, [onAnswer] { onAnswer(MicrophoneAccess()); }, Qt::QueuedConnection);
    };
#ifdef TESSARY_HAS_PERMISSIONS
    qApp->requestPermission(QMicrophonePermission(), context, [answerLater](const QPermission&) { answerLater(); });
#else
    answerLater();
#endif
}

} // namespace hx::platform
