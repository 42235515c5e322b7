#pragma once

#include <QString>

namespace armorist::net {

struct FetchSettings
{
    // Used when the URL carries no user-info of its own.
    QString user;
    QString password;
    int connectTimeoutSeconds = 10;
    // A transfer slower than lowSpeedBytes per second for lowSpeedSeconds is abandoned.
    int lowSpeedSeconds = 20;
    int lowSpeedBytes = 1;
};

} // namespace armorist::net
