// Loads the content that the generator writes, through HTTP and through a file URL.
#include "LoopbackServer.h"
#include "MiniContent.h"
#include "base/Database.h"
#include "net/Fetcher.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

using namespace armorist;

TEST(GeneratedContent, LoadsAlikeOverHttpAndFromFiles)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ARMORIST_MAKE_CONTENT),
                    {root.path(), u"--families"_qs, u"3000"_qs, u"--seed"_qs, u"11"_qs});
    ASSERT_TRUE(generator.waitForStarted()) << generator.errorString().toStdString();
    ASSERT_TRUE(generator.waitForFinished(300000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    armorist::testing::LoopbackServer server(root.path());
    net::Fetcher httpFetcher;
    base::Database http(httpFetcher, server.baseUrl());
    ASSERT_TRUE(http.charger()) << http.report.toText().toStdString();
    net::Fetcher fileFetcher;
    base::Database files(fileFetcher, QUrl::fromLocalFile(root.path()).toString() + u'/');
    ASSERT_TRUE(files.charger()) << files.report.toText().toStdString();

    EXPECT_EQ(armorist::testing::snapshot(http), armorist::testing::snapshot(files));
    // Generated content is clean: nothing skipped, nothing repaired, nothing missing.
    EXPECT_TRUE(http.report.issues().isEmpty()) << http.report.toText().toStdString();
    EXPECT_TRUE(http.report.fetchFailures.isEmpty()) << http.report.toText().toStdString();

    const base::Base &b = http.base;
    EXPECT_EQ(b.nbFamilles, 3000);
    EXPECT_EQ(b.tsFamNom.size(), 3000);
    EXPECT_EQ(http.catalogue.nbFamillesTotal, 3000);
    EXPECT_GT(b.tsLsMots.size(), 0);
    EXPECT_GT(http.catalogue.nbArmoriaux, 0);
    // Every family has an armorial of the catalogue and a volume.
    for (int f = 0; f < b.nbFamilles; ++f) {
        ASSERT_GE(http.catalogue.rang(b.tsFamRef.at(f)), 0) << f;
        ASSERT_GE(http.catalogue.volume(b.tsFamRef.at(f)), 0) << f;
    }
    // The family trigram index points into the family names.
    for (int i = 0; i < base::TrigramIndex::nbTrigrammes; ++i)
        ASSERT_LT(b.tsIdxFam.numero(i), b.nbFamilles);
    // Chunk 1 came with the start-up files; its records read as comment "$" blazon.
    const QString record = http.chunks.TexteFamille(2999);
    EXPECT_TRUE(record.contains(u'$')) << record.toStdString();
    EXPECT_EQ(record, files.chunks.TexteFamille(2999));
}
