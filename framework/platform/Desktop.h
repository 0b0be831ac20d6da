#pragma once

class QString;
class QUrl;

/// Handing things over to the user's browser and file manager.
namespace hx::platform {

/// True for a valid http or https address with a host.
bool IsWebUrl(const QUrl& url);

/// Opens a web address in the browser. Anything else is refused, since addresses come from boards, pages and servers.
bool OpenWebUrl(const QUrl& url);

/// Opens an existing file or folder in the application that the system has for it.
bool OpenLocalPath(const QString& path);

/// Shows an existing file or folder in the file manager: selected on macOS, by opening its folder elsewhere.
bool RevealInFileBrowser(const QString& path);

/// Opens the system's page on which the user allows the microphone; false where there is none.
bool OpenMicrophoneSettings();

} // namespace hx::platform
