// A fault-injecting server in front of the real fetcher and loader: every start-up file, one at a
// time, meets each fault of a broken or hostile server. The load goes through, the file is
// reported once with a clear reason, and the rest of the content is loaded as usual.
#include "LoopbackServer.h"
#include "MiniContent.h"
#include "base/Database.h"
#include "net/Fetcher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <functional>

using namespace armorist;
using armorist::testing::LoopbackServer;
using armorist::testing::MiniContent;

namespace {

net::FetchSettings quickSettings()
{
    net::FetchSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.lowSpeedSeconds = 1;
    settings.fileTimeoutSeconds = 3;
    settings.maxFileBytes = 4 << 20;
    return settings;
}

struct Load
{
    bool complete = false;
    QList<net::FetchFailure> failures;
    QStringList tables;
};

// Loads the content from a server that the fault prepares.
Load load(const MiniContent &content, const std::function<void(LoopbackServer &)> &fault)
{
    LoopbackServer server;
    content.serve(server);
    server.setFile(u"logiciels/versions.txt"_qs, "armorist/1.0\r\n");
    fault(server);
    net::Fetcher fetcher(quickSettings());
    base::Database db(fetcher, server.baseUrl());
    Load result;
    result.complete = db.charger();
    result.failures = db.report.fetchFailures;
    result.tables = armorist::testing::snapshot(db);
    return result;
}

} // namespace

TEST(Faults, EveryStartUpFileMeetsEveryFault)
{
    const MiniContent content = MiniContent::make();
    LoopbackServer probe;
    content.serve(probe);
    QStringList files;
    {
        net::Fetcher fetcher(quickSettings());
        base::Database db(fetcher, probe.baseUrl());
        ASSERT_TRUE(db.charger());
        for (const auto &request : probe.requests())
            files << request.path;
    }
    ASSERT_GE(files.size(), 20);
    const Load clean = load(content, [](LoopbackServer &) {});
    ASSERT_TRUE(clean.complete);
    ASSERT_TRUE(clean.failures.isEmpty());

    LoopbackServer elsewhere; // serves every file too, on another port
    content.serve(elsewhere);
    const struct
    {
        const char *name;
        std::function<void(LoopbackServer &, const QString &)> fault;
        QString reason; // part of the reported reason; empty: the file still loads
    } faults[] = {
        {"401", [](LoopbackServer &s, const QString &f) { s.setStatus(f, 401); }, u"HTTP 401"_qs},
        {"404", [](LoopbackServer &s, const QString &f) { s.setStatus(f, 404); }, u"HTTP 404"_qs},
        {"500", [](LoopbackServer &s, const QString &f) { s.setStatus(f, 500); }, u"HTTP 500"_qs},
        {"truncated body",
         [&content](LoopbackServer &s, const QString &f) {
             s.setTruncated(f, content.files.value(f));
         },
         u"transfer closed"_qs},
        {"redirect loop",
         [](LoopbackServer &s, const QString &f) { s.setRedirect(f, s.baseUrl() + f); },
         u"redirects"_qs},
        {"compressed bomb",
         [](LoopbackServer &s, const QString &f) {
             s.setCompressedFile(f, QByteArray(16 << 20, '0'));
         },
         u"larger than the limit"_qs},
        {"compressed body",
         [&content](LoopbackServer &s, const QString &f) {
             s.setCompressedFile(f, content.files.value(f));
         },
         {}},
        {"redirect to another host",
         [&elsewhere](LoopbackServer &s, const QString &f) {
             s.setRedirect(f, elsewhere.baseUrl() + f);
         },
         {}},
    };
    for (const auto &fault : faults) {
        for (const QString &file : std::as_const(files)) {
            SCOPED_TRACE(std::string(fault.name) + " on " + file.toStdString());
            QString url;
            const Load faulty = load(content, [&](LoopbackServer &s) {
                fault.fault(s, file);
                url = s.baseUrl() + file;
            });
            if (fault.reason.isEmpty()) {
                EXPECT_TRUE(faulty.failures.isEmpty());
                EXPECT_EQ(faulty.tables, clean.tables);
                continue;
            }
            ASSERT_EQ(faulty.failures.size(), 1);
            EXPECT_EQ(faulty.failures.first().url, url);
            EXPECT_TRUE(faulty.failures.first().reason.contains(fault.reason))
                << faulty.failures.first().reason.toStdString();
        }
    }
}

// A stalled or trickling file is given up within the settings' limits; the others still load.
TEST(Faults, StalledAndTricklingFilesAreGivenUp)
{
    const MiniContent content = MiniContent::make();
    const QString file = armorist::testing::basePath(105);
    for (const bool trickle : {false, true}) {
        SCOPED_TRACE(trickle ? "trickle" : "stall");
        QElapsedTimer clock;
        clock.start();
        const Load faulty = load(content, [&](LoopbackServer &s) {
            if (trickle)
                s.setTrickle(file, 30);
            else
                s.setStall(file, 30);
        });
        EXPECT_LT(clock.elapsed(), 10'000);
        ASSERT_EQ(faulty.failures.size(), 1);
        EXPECT_TRUE(faulty.failures.first().url.endsWith(file));
        EXPECT_FALSE(faulty.tables.isEmpty());
    }
}
