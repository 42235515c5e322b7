#pragma once

#include "net/FetchSettings.h"

#include <QString>

namespace armorist::net {

// Where the content comes from and how to fetch it. Read from the INI file
// ~/.config/armorist/armorist.ini (section [content]), then environment variables
// (ARMORIST_BASE_URL, ARMORIST_VERSIONS_URL, ARMORIST_USER, ARMORIST_PASSWORD,
// ARMORIST_CONNECT_TIMEOUT, ARMORIST_LOW_SPEED_TIME), then --base on the command line.
struct Settings
{
    // The content root: http, https or file URL ending with "/".
    QString baseServeur;
    // The version list; defaults to baseServeur + "logiciels/versions.txt".
    QString versionsUrl;
    FetchSettings fetch;

    // baseOverride, when not empty, wins over the file and the environment.
    static Settings load(const QString &baseOverride = {});
};

// The bundled sample content beside the program (a file URL), the default base address.
QString defaultBaseUrl();

} // namespace armorist::net
