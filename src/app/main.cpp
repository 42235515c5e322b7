/*
 * Starts the application. It parses --base and --no-cache and loads the settings through a lambda
 * that it also keeps for retries. If the settings report an error, it stops with exit code 2.
 * Otherwise it starts the main window, which can end the run before it is ever shown.
 */
#include "app/MainWindow.h"
#include "net/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARMORIST"));
    QApplication::setApplicationVersion(QStringLiteral(ARMORIST_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/armorist.png")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Recherches sur armoriaux"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption base(
        QStringLiteral("base"),
        QStringLiteral("Address of the content server (http, https or file URL, or a folder)."),
        QStringLiteral("url"));
    const QCommandLineOption noCache(
        QStringLiteral("no-cache"),
        QStringLiteral("Fetch every file whole and keep no copy of it on disk."));
    parser.addOption(base);
    parser.addOption(noCache);
    parser.process(app);

    const QString baseOverride = parser.value(base);
    const bool cache = !parser.isSet(noCache);
    // The lambda captures the option values by copy, so each later call from the window's retry
    // rereads the settings with the same command-line choices.
    const auto load = [baseOverride, cache] {
        armorist::net::Settings settings = armorist::net::Settings::load(baseOverride);
        // Clearing the cache folder is how --no-cache reaches the fetch settings, on every load
        // including retries.
        if (!cache)
            settings.fetch.cacheFolder.clear();
        return settings;
    };
    const armorist::net::Settings settings = load();
    if (!settings.error.isEmpty()) {
        // Nothing is fetched from an address that had to be guessed at.
        QMessageBox::critical(nullptr, QApplication::applicationName(), settings.error);
        // Exit code 2 tells a settings failure apart from a normal end, which returns 0 or the
        // event loop's code.
        return 2;
    }
    armorist::app::MainWindow window;
    // A retried start-up reads the settings again: the user may have corrected them.
    window.setLecteurReglages(load);
    window.demarrer(settings);
    // When the start-up was interrupted, the window is never shown and the process exits with 0.
    if (window.demarrageInterrompu())
        return 0;
    window.show();
    return QApplication::exec();
}
