#include "heraldry/ArmsPainter.h"
#include "heraldry/Blazon.h"
#include "heraldry/BlazonReader.h"
#include "heraldry/RandomArms.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

using namespace armorist::heraldry;
using namespace Qt::StringLiterals;

namespace {

// The tincture whose painted colour is nearest to the pixel at (x, y) of the 100 x 120 shield.
Tincture tinctureAt(const QImage &image, double x, double y)
{
    const QColor c =
        image.pixelColor(int(x * image.width() / 100.0), int(y * image.height() / 120.0));
    Tincture best = Tincture::Or;
    int bestDistance = INT_MAX;
    for (Tincture t : {Tincture::Or, Tincture::Argent, Tincture::Azur, Tincture::Gueules,
                       Tincture::Sable, Tincture::Sinople, Tincture::Pourpre}) {
        Arms plain;
        plain.field[0] = t;
        const QColor p = shieldImage(plain, 10).pixelColor(5, 5);
        const int d = std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                      std::abs(p.blue() - c.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

struct Point
{
    double x;
    double y;
    Tincture expected;
};

struct RealArms
{
    const char *name;
    QString blazon;
    std::vector<Point> points;
    QStringList unread;
};

} // namespace

// Real arms, blazoned as French armorials do, painted: the colours at chosen points of the
// shield (in a 100 x 120 box) are those of the blazon.
TEST(Painter, RealBlazonsShowTheirTincturesWhereTheyBelong)
{
    using T = Tincture;
    const RealArms table[] = {
        {"France moderne",
         u"D'azur à trois fleurs de lys d'or"_s,
         {{50, 6, T::Azur}, {33.3, 34.8, T::Or}, {66.7, 34.8, T::Or}, {50, 106, T::Azur}},
         {}},
        {"Savoie",
         u"De gueules à la croix d'argent"_s,
         {{50, 50, T::Argent}, {15, 15, T::Gueules}, {50, 100, T::Argent}, {10, 50, T::Argent}},
         {}},
        {"Aragon",
         u"D'or à quatre pals de gueules"_s,
         {{20, 50, T::Gueules}, {30, 50, T::Or}, {80, 30, T::Gueules}, {50, 30, T::Or}},
         {}},
        {"Castille et León",
         u"Écartelé : aux 1 et 4 de gueules au château d'or, aux 2 et 3 d'argent au lion de "
         u"pourpre"_s,
         {{3, 3, T::Gueules},
          {97, 3, T::Argent},
          {3, 63, T::Argent},
          {97, 63, T::Gueules},
          {25, 29.6, T::Or}},
         {}},
        {"Valais",
         u"Parti d'argent et de gueules à treize étoiles de l'un en l'autre"_s,
         {{10, 16.5, T::Argent},
          {31, 16.5, T::Gueules},
          {69, 16.5, T::Argent},
          {90, 16.5, T::Gueules}},
         {}},
        {"Lorraine",
         u"D'or à la bande de gueules chargée de trois alérions d'argent"_s,
         {{85, 15, T::Or}, {33.9, 34.9, T::Gueules}, {50, 54, T::Argent}, {15, 90, T::Or}},
         {}},
        {"Montmorency",
         u"D'or à la croix de gueules cantonnée de seize alérions d'azur"_s,
         {{50, 50.4, T::Gueules}, {50, 100, T::Gueules}, {3, 3, T::Or}, {21, 20.4, T::Azur}},
         {}},
        {"Bourgogne ancien",
         u"Bandé d'or et d'azur de six pièces, à la bordure de gueules"_s,
         {{3, 30, T::Gueules}, {50, 60, T::Azur}, {74, 60, T::Or}},
         {}},
        {"Écosse",
         u"D'azur au sautoir d'argent"_s,
         {{50, 54, T::Argent}, {50, 10, T::Azur}, {10, 54, T::Azur}},
         {}},
        {"Lyon",
         u"De gueules au lion d'argent, au chef cousu d'azur chargé de trois fleurs de lys d'or"_s,
         {{5, 5, T::Azur}, {25, 18.9, T::Or}, {5, 60, T::Gueules}},
         {}},
        {"Rohan",
         u"De gueules à neuf macles d'or, 3, 3 et 3"_s,
         {{31, 14.2, T::Or}, {31, 22.1, T::Gueules}, {69, 70.6, T::Or}},
         {}},
        {"Béthune",
         u"D'argent à la fasce de gueules"_s,
         {{50, 58, T::Gueules}, {50, 20, T::Argent}, {50, 95, T::Argent}},
         {}},
        {"Bourbon",
         u"D'azur à trois fleurs de lys d'or, au bâton de gueules péri en bande"_s,
         {{50, 54, T::Gueules}, {50, 6, T::Azur}},
         {}},
        {"Orléans",
         u"D'azur à trois fleurs de lys d'or, au lambel d'argent"_s,
         {{50, 9.5, T::Argent}, {50, 3, T::Azur}},
         {}},
        {"Paris",
         u"De gueules au navire d'argent voguant sur des ondes du même, au chef cousu d'azur "
         u"semé de fleurs de lys d'or"_s,
         {{65, 70, T::Argent}, {95, 60, T::Gueules}},
         {u"voguant"_s, u"sur"_s, u"des"_s, u"ondes"_s, u"du"_s, u"même"_s}},
        {"Dauphiné",
         u"D'or au dauphin d'azur, crêté, barbé, oreillé et loré de gueules"_s,
         {{5, 5, T::Or}, {50, 53, T::Azur}},
         {u"crêté"_s, u"barbé"_s, u"oreillé"_s, u"loré"_s, u"de"_s, u"gueules"_s}},
        {"Ordre teutonique",
         u"D'argent à la croix pattée de sable"_s,
         {{50, 50.4, T::Sable}, {41, 38, T::Argent}, {36, 14, T::Sable}, {5, 5, T::Argent}},
         {}},
        {"Sinclair",
         u"D'argent à la croix engrêlée de sable"_s,
         {{50, 50.4, T::Sable}, {15, 15, T::Argent}, {50, 100, T::Sable}},
         {}},
        {"Bourgogne moderne",
         u"D'azur semé de fleurs de lys d'or, à la bordure componée d'argent et de gueules"_s,
         {{50, 3, T::Argent}, {3, 60, T::Argent}, {25, 50, T::Azur}},
         {u"componée"_s, u"de"_s, u"gueules"_s}},
        {"Évreux",
         u"D'azur semé de fleurs de lys d'or, au bâton componé d'argent et de gueules"_s,
         {{50, 54, T::Argent}},
         {u"componé"_s, u"de"_s, u"gueules"_s}},
        {"Chabot", u"D'or à trois chabots de gueules"_s, {{5, 5, T::Or}}, {}},
        {"a fess and a bordure (made up)",
         u"D'argent à la fasce de gueules, à la bordure d'azur"_s,
         {{50, 58, T::Gueules}, {3, 58, T::Azur}, {50, 20, T::Argent}},
         {}},
        {"Campbell",
         u"Gironné d'or et de sable de huit pièces"_s,
         {{68.5, 67.7, T::Sable}, {57.7, 78.5, T::Or}},
         {}},
    };
    for (const RealArms &arms : table) {
        SCOPED_TRACE(arms.name);
        const BlazonReading reading = readBlazon(arms.blazon);
        EXPECT_EQ(reading.unread, arms.unread);
        const QImage image = shieldImage(reading.arms, 300);
        for (const Point &p : arms.points)
            EXPECT_EQ(int(tinctureAt(image, p.x, p.y)), int(p.expected)) << p.x << ", " << p.y;
    }
}

// The image of a shield: as wide as asked, 1.2 times as high, transparent outside the shield.
TEST(Painter, ShieldFillsTheImageAndLeavesItsOutsideTransparent)
{
    const QImage image = shieldImage(readBlazon(u"De gueules plein"_s).arms, 200);
    ASSERT_EQ(image.size(), QSize(200, 240));
    EXPECT_EQ(image.pixelColor(2, 238).alpha(), 0);   // beside the point
    EXPECT_EQ(image.pixelColor(197, 238).alpha(), 0); // on the other side
    EXPECT_EQ(image.pixelColor(100, 120).alpha(), 255);
    EXPECT_EQ(image.pixelColor(100, 120), image.pixelColor(10, 10));
}

// The reader understands every blazon the sample generator writes, down to the last word:
// blazoned again, its model gives the same text.
TEST(Reader, ReadsBackTheGeneratorsBlazons)
{
    std::mt19937 rng(17);
    int failures = 0;
    for (int i = 0; i < 4000; ++i) {
        const Arms arms = armorist::content::randomArms(rng);
        const QString blazon = blazonDisplay(arms);
        const BlazonReading reading = readBlazon(blazon);
        const QString again = blazonDisplay(reading.arms);
        if ((again != blazon || !reading.unread.isEmpty()) && ++failures <= 5)
            ADD_FAILURE() << blazon.toStdString() << "\n   read as " << again.toStdString()
                          << "\n   unread: " << reading.unread.join(u' ').toStdString();
    }
    EXPECT_EQ(failures, 0);
}

// Quarters, counterchanged tinctures, charges on an ordinary, semé, numbers of pieces, "du
// même" and words that fit nowhere.
TEST(Reader, TrickyBlazons)
{
    {
        const BlazonReading r = readBlazon(u"Écartelé : au 1 et 4 d'azur à trois fleurs de lys "
                                           u"d'or, aux 2 et 3 de gueules à la croix d'argent"_s);
        const Arms &a = r.arms;
        EXPECT_TRUE(r.unread.isEmpty()) << r.unread.join(u' ').toStdString();
        ASSERT_EQ(a.partition, Partition::Ecartele);
        ASSERT_EQ(a.parts.size(), 4u);
        for (std::size_t k : {0u, 3u}) {
            EXPECT_EQ(a.parts[k].field[0], Tincture::Azur);
            ASSERT_TRUE(a.parts[k].charge);
            EXPECT_EQ(a.parts[k].charge->kind, ChargeKind::FleurDeLys);
            EXPECT_EQ(a.parts[k].charge->number, 3);
        }
        for (std::size_t k : {1u, 2u}) {
            EXPECT_EQ(a.parts[k].field[0], Tincture::Gueules);
            EXPECT_EQ(a.parts[k].ordinary, Ordinary::Croix);
            EXPECT_EQ(a.parts[k].ordinaryTincture, Tincture::Argent);
        }
    }
    {
        const Arms a =
            readBlazon(u"Parti d'argent et de gueules à la rose de l'un en l'autre"_s).arms;
        EXPECT_EQ(a.partition, Partition::Parti);
        ASSERT_TRUE(a.charge);
        EXPECT_EQ(a.charge->kind, ChargeKind::Rose);
        EXPECT_TRUE(a.charge->counterchanged);
    }
    {
        const Arms a = readBlazon(u"D'azur à la fasce d'or chargée de trois tourteaux de "
                                  u"gueules, accompagnée de trois besants du même"_s)
                           .arms;
        EXPECT_EQ(a.ordinary, Ordinary::Fasce);
        ASSERT_TRUE(a.onOrdinary);
        EXPECT_EQ(a.onOrdinary->kind, ChargeKind::Tourteau);
        EXPECT_EQ(a.onOrdinary->tincture, Tincture::Gueules);
        ASSERT_TRUE(a.accompaniment);
        EXPECT_EQ(a.accompaniment->charge.kind, ChargeKind::Besant);
        EXPECT_EQ(a.accompaniment->charge.tincture, Tincture::Gueules); // du même
        EXPECT_EQ(a.accompaniment->charge.number, 3);
    }
    {
        const Arms a = readBlazon(u"D'azur semé de fleurs de lys d'or, au lion d'argent"_s).arms;
        ASSERT_TRUE(a.seme);
        EXPECT_EQ(a.seme->kind, ChargeKind::FleurDeLys);
        EXPECT_EQ(a.seme->tincture, Tincture::Or);
        ASSERT_TRUE(a.charge);
        EXPECT_EQ(a.charge->kind, ChargeKind::Lion);
        EXPECT_EQ(a.charge->tincture, Tincture::Argent);
    }
    for (const QString &blazon : {u"Fascé d'argent et d'azur de huit pièces"_s,
                                  u"Fascé de huit pièces d'argent et d'azur"_s}) {
        const Arms a = readBlazon(blazon).arms;
        EXPECT_EQ(a.partition, Partition::Fasce);
        EXPECT_EQ(a.pieces, 8);
        EXPECT_EQ(a.field[1], Tincture::Azur);
    }
    {
        const Arms a = readBlazon(u"Tiercé en fasce de sable, de gueules et d'or"_s).arms;
        EXPECT_EQ(a.partition, Partition::TierceFasce);
        EXPECT_EQ(a.field[2], Tincture::Or);
    }
    {
        const BlazonReading r = readBlazon(u"D'argent au griffon volant de sable, à la bordure "
                                           u"engrêlée du même"_s);
        EXPECT_EQ(r.unread, QStringList{u"volant"_s});
        ASSERT_TRUE(r.arms.charge);
        EXPECT_EQ(r.arms.charge->kind, ChargeKind::Griffon);
        EXPECT_EQ(r.arms.ordinary, Ordinary::Bordure);
        EXPECT_EQ(r.arms.ordinaryLine, Line::Engrele);
        EXPECT_EQ(r.arms.ordinaryTincture, Tincture::Sable);
    }
    {
        // A third group of charges has no place: its words are returned, the rest is kept.
        const BlazonReading r = readBlazon(u"D'azur au lion d'or accompagné de trois étoiles "
                                           u"d'argent, et à deux croissants du même"_s);
        EXPECT_EQ(r.unread, (QStringList{u"à"_s, u"deux"_s, u"croissants"_s, u"du"_s, u"même"_s}));
        ASSERT_TRUE(r.arms.accompaniment);
        EXPECT_EQ(r.arms.accompaniment->charge.kind, ChargeKind::Etoile);
    }
    {
        const Arms a = readBlazon(u"De sable à trois hermines d'argent"_s).arms;
        ASSERT_TRUE(a.charge);
        EXPECT_EQ(a.charge->kind, ChargeKind::Moucheture);
        EXPECT_EQ(a.field[0], Tincture::Sable);
    }
}

// Any text gives arms: words in any order, punctuation anywhere, arms nested without end.
TEST(Reader, AnyTextGivesArms)
{
    const QStringList words = {u"d'azur"_s,     u"au"_s,    u"1"_s,        u"aux"_s,  u"et"_s,
                               u"écartelé"_s,   u"sur"_s,   u"le"_s,       u"tout"_s, u"chargé"_s,
                               u"de"_s,         u"trois"_s, u"lions"_s,    u"chef"_s, u"semé"_s,
                               u","_s,          u":"_s,     u"l'un"_s,     u"en"_s,   u"l'autre"_s,
                               u"accompagné"_s, u"2"_s,     u"brochant"_s, u"à"_s,    u"la"_s};
    std::mt19937 rng(3);
    for (int i = 0; i < 3000; ++i) {
        QStringList text;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int k = 0; k < n; ++k)
            text << words[std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(rng)];
        const BlazonReading r = readBlazon(text.join(u' '));
        EXPECT_FALSE(shieldImage(r.arms, 40).isNull());
    }

    QString nested = u"D'or"_s;
    for (int i = 0; i < 20000; ++i)
        nested += u", sur le tout d'azur"_s;
    const BlazonReading deep = readBlazon(nested);
    const Arms *a = &deep.arms;
    int depth = 0;
    while (!a->surLeTout.empty()) {
        a = &a->surLeTout.front();
        ++depth;
    }
    EXPECT_LT(depth, 6);
    EXPECT_GT(deep.unread.size(), 1000);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
