#pragma once

#include "net/FetchSettings.h"

#include <QString>

namespace armorist::net {

// Where the content comes from and how to fetch it. Read from the INI file
// ~/.config/armorist/armorist.ini (section [content]), then environment variables
// (ARMORIST_BASE_URL, ARMORIST_VERSIONS_URL, ARMORIST_USER, ARMORIST_PASSWORD,
// ARMORIST_CONNECT_TIMEOUT, ARMORIST_LOW_SPEED_TIME, ARMORIST_LOW_SPEED_LIMIT,
// ARMORIST_FILE_TIMEOUT, ARMORIST_MAX_FILE_MIB; in the file connect_timeout, low_speed_time,
// low_speed_limit, file_timeout, max_file_mib), then --base on the command line.
// In the INI file, quote a value that holds ',', ';' or '"' (';' would start a comment).
// A base may carry user:password@ (they move into fetch, and baseServeur keeps none) and may
// be a folder path instead of a URL. The fetched files are kept in FileCache::defaultFolder().
struct Settings
{
    // The content root: http, https or file URL ending with "/".
    QString baseServeur;
    // The version list; defaults to baseServeur + "logiciels/versions.txt".
    QString versionsUrl;
    FetchSettings fetch;
    // Why the configured base was refused (it is not an http, https or file URL, or does not
    // parse); nothing may then be fetched. Empty when the base is usable.
    QString error;

    // baseOverride, when not empty, wins over the file and the environment.
    static Settings load(const QString &baseOverride = {});
};

// The INI file that the settings are read from (it may not exist).
QString settingsFilePath();
// The file of the interface state that the program keeps between runs (window, lists, language),
// beside the settings but apart from them: the program writes this one, never the user's.
QString interfaceSettingsPath();

// The bundled sample content beside the program (a file URL), the default base address.
QString defaultBaseUrl();
// The same search from another folder: the first of programFolder and its parents that holds
// "content/integral/armorist/" gives "file:///<that folder>/content/"; when none does, the
// file URL of "<current folder>/content/".
QString defaultBaseUrl(const QString &programFolder);

} // namespace armorist::net
