#include "win/shell_execute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace win {

namespace {

// The shell's own answers: above 32 is success, the rest name what went wrong.
constexpr long kFileNotFound = 2;    // ERROR_FILE_NOT_FOUND
constexpr long kNoAssociation = 31;  // SE_ERR_NOASSOC
constexpr long kOpened = 33;

// A web address with its scheme stays as it is; anything else names a file,
// relative to the directory when one is given, and must exist. The text is
// never handed to a command interpreter.
QUrl targetOf(const ShellRequest& request) {
    const QString file = QString::fromStdString(request.file);
    const QUrl url(file, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1) {
        return url;  // one letter would be a drive, not a scheme
    }
    QFileInfo info(file);
    if (info.isRelative() && !request.directory.empty()) {
        info = QFileInfo(QDir(QString::fromStdString(request.directory)), file);
    }
    if (!info.exists()) {
        return QUrl();
    }
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

}  // namespace

long DesktopShell::ShellExecuteA(const ShellRequest& request) {
    // Only the default verb and its usual name have a desktop handler.
    if (!request.operation.empty() && request.operation != "open") {
        return kNoAssociation;
    }
    if (request.file.empty()) {
        return kFileNotFound;
    }
    const QUrl target = targetOf(request);
    if (!target.isValid()) {
        return kFileNotFound;
    }
    // The desktop decides where the handler's window appears; the show
    // command has no counterpart here.
    return QDesktopServices::openUrl(target) ? kOpened : kNoAssociation;
}

}  // namespace win
