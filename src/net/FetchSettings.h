#pragma once

#include <QString>
#include <QtGlobal>

namespace armorist::net {

struct FetchSettings
{
    // Sent only in answer to an authentication challenge, and only to credentialsOrigin.
    QString user;
    QString password;
    // The origin ("http://host:80", see originOf) the credentials were configured for; empty:
    // they go to no server.
    QString credentialsOrigin;
    int connectTimeoutSeconds = 10;
    // A transfer slower on average than lowSpeedBytes per second over lowSpeedSeconds is
    // abandoned: a stalled or trickling server cannot hold the program, a slow line still
    // gets through.
    int lowSpeedSeconds = 20;
    int lowSpeedBytes = 1024;
    // No single file may take longer than this to arrive (the largest base file is about
    // 14 MB), nor grow larger than maxFileBytes once decompressed.
    int fileTimeoutSeconds = 900;
    qint64 maxFileBytes = qint64(256) << 20;
    // Where copies of the fetched text files are kept (FileCache), to be read again when the
    // server answers that they have not changed; empty: no copies are read or written.
    QString cacheFolder;
};

} // namespace armorist::net
