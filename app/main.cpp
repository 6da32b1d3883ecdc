// The program entry: the application title, the window, the message loop.
#include "engine/system_folders.h"
#include "platform/error_guard.h"
#include "platform/system_services.h"
#include "window/main_form.h"

#include <QFile>
#include <QIcon>

int main(int argc, char** argv) {
    // Every handler runs inside this application's guard: no error reaches the event loop.
    versaro::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Versaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("versaro"));

    const std::string exePath = versaro::ExecutablePath();
    const QString ownIcon = QFile::decodeName(QByteArray::fromStdString(exePath + "versaro.svg"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("versaro"), QIcon(ownIcon)));

    // Modules come from the program folder, the second folder the reader chose, and the
    // reader's own data folder, where a reader without root adds them.
    versaro::TMainForm window(versaro::TProgramPaths{exePath, versaro::ConfigFolder(), versaro::TempFolder(),
                                                     versaro::CurrentUserName(),
                                                     versaro::UserModuleFolder()});
    window.Start();
    window.show();
    return app.exec();
}
