/*
 * Reads and writes single text values in one INI file per application. Both calls build the path
 * and key the same way, and no QSettings object outlives a call.
 */
#include "win/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "win/user_folders.h"

namespace win {

namespace {

QString storePath(const std::string& appName) {
    return QString::fromLocal8Bit(configHome()) + QLatin1Char('/') +
           QString::fromStdString(appName) + QStringLiteral(".ini");
}

// The part before the first slash becomes the INI section: "Main" and "Left" give "Main/Left",
// kept as Left under [Main].
QString settingKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
    const QSettings store(storePath(appName), QSettings::IniFormat);
    const QVariant value = store.value(settingKey(section, key));
    // A value the store cannot give as one text (a list, say) counts as absent.
    if (!value.isValid() || !value.canConvert<QString>()) {
        return defaultValue;
    }
    return value.toString().toStdString();
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
    const QString path = storePath(appName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings store(path, QSettings::IniFormat);
    store.setValue(settingKey(section, key), QString::fromStdString(value));
    store.sync();
}

}  // namespace win
