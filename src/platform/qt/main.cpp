// vornic: the desktop app, and with --headless the driver that runs a script offscreen.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app_window.h"
#include "build_settings.h"
#include "headless/driver.h"
#include "main/startup.h"
#include "progress_transfer.h"
#include "startup_figure.h"

namespace {

QString defaultResourceDir() {
    QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("resources");
    if (QDir(beside).exists()) return beside;
    return QStringLiteral(VORNIC_RESOURCE_DIR);
}

// An option given as "--name", "--name VALUE" or "--name=VALUE".
bool hasArg(int argc, char** argv, std::string_view name) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a(argv[i]);
        if (a == name || (a.starts_with(name) && a.size() > name.size() && a[name.size()] == '=')) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The figure counts from the process start whenever it is made; only --first-frame needs it.
    std::optional<vornicqt::StartupFigure> figure;
    if (hasArg(argc, argv, "--first-frame")) figure.emplace();
    bool headless = hasArg(argc, argv, "--headless");
    // Moving progress needs no window either.
    bool transfer = hasArg(argc, argv, "--export-progress") || hasArg(argc, argv, "--import-progress");
    if (headless || transfer) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        vornicqt::prepareWindowApplication();
    }
    // "--platform" names the build to behave as; Qt would take it for its window system.
    QStringList arguments;
    std::vector<char*> qtArgs;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        if (std::string(argv[i]) == "--platform" || std::string(argv[i]) == "-platform") {
            if (i + 1 < argc) arguments << QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        qtArgs.push_back(argv[i]);
    }
    int qtArgc = static_cast<int>(qtArgs.size());
    qtArgs.push_back(nullptr);
    QApplication qapp(qtArgc, qtArgs.data());
    if (figure) figure->mark("qt");
    QCoreApplication::setApplicationName("Vornic");
    QCoreApplication::setOrganizationName("Vornic");

    QCommandLineParser cli;
    cli.setApplicationDescription("Vornic: English questions of past Taiwanese examinations");
    cli.addHelpOption();
    QCommandLineOption documents("documents", "Documents directory.", "DIR");
    QCommandLineOption banks("banks", "Question banks directory.", "DIR");
    QCommandLineOption server("content-server", "Base address of the question-update server.", "URL");
    QCommandLineOption platformName("platform", "Platform name to report and behave as (Android, iOS, Win, ...).",
                                    "NAME");
    QCommandLineOption insets("insets", "Safe-area insets in content units.", "TOP,BOTTOM");
    QCommandLineOption headlessOpt("headless", "Run offscreen (with --script).");
    QCommandLineOption script("script", "Driver script to run headless.", "FILE");
    QCommandLineOption now("now", "Wall clock at launch, seconds since the epoch.", "EPOCH");
    QCommandLineOption windowShot("window-shot", "Save the window to FILE after a second and a half, then quit.",
                                  "FILE");
    QCommandLineOption firstFrame("first-frame",
                                  "Print how long the first screen took to appear after the process started, then quit.");
    QCommandLineOption exportProgress("export-progress", "Write every progress file into the archive FILE, then quit.",
                                      "FILE");
    QCommandLineOption importProgress(
        "import-progress", "Replace the progress files with those of the archive FILE (checked first), then quit.",
        "FILE");
    cli.addOptions({documents, banks, server, platformName, insets, headlessOpt, script, now, windowShot, firstFrame,
                    exportProgress, importProgress});
    cli.process(arguments);

    vornicqt::QtPlatformConfig config;
    config.documentsDir = cli.isSet(documents)
                              ? cli.value(documents)
                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    config.resourceDir = defaultResourceDir();
    config.platformName = cli.isSet(platformName) ? cli.value(platformName) : QStringLiteral("Linux");
    if (cli.isSet(insets)) {
        QStringList parts = cli.value(insets).split(',');
        double top = parts.value(0).toDouble(), bottom = parts.value(1).toDouble();
        config.metrics = {top, engine::Stage::kHeight - top - bottom, top};
    }

    if (cli.isSet(exportProgress)) return vornicqt::exportProgressTo(config, cli.value(exportProgress));
    if (cli.isSet(importProgress)) {
        // The snapshot taken first is named by --now when given.
        std::optional<double> at;
        if (cli.isSet(now)) at = cli.value(now).toDouble() * 1000.0;
        return vornicqt::importProgressFrom(config, cli.value(importProgress), at);
    }

    app::LaunchOptions options;
    options.contentServer = cli.isSet(server) ? cli.value(server).toStdString() : std::string(app::build::kContentServer);
    options.banksDir = cli.isSet(banks) ? cli.value(banks).toStdString() : std::string();

    if (cli.isSet(headlessOpt)) {
        if (!cli.isSet(script)) {
            std::fprintf(stderr, "--headless needs --script FILE\n");
            return 2;
        }
        double start = cli.isSet(now) ? cli.value(now).toDouble() * 1000.0
                                      : static_cast<double>(QDateTime::currentMSecsSinceEpoch());
        vornicqt::Driver driver(config, start, [options](engine::Stage& stage) -> std::unique_ptr<engine::Application> {
            return app::startApp(stage, options);
        });
        return driver.runFile(cli.value(script));
    }

    vornicqt::AppWindow appWindow(config);
    vornicqt::WindowPlatform& platform = appWindow.platform;
    engine::Stage& stage = appWindow.stage;
    vornicqt::StageWidget& window = appWindow.window;
    window.setWindowTitle("Vornic");
    window.setWindowIcon(QIcon(QDir(config.resourceDir).filePath("icon/vornic.png")));
    // A 2:3 window fitted to the screen.
    QRect avail = window.screen()->availableGeometry();
    int h = static_cast<int>(avail.height() * 0.9);
    int w = h * 2 / 3;
    if (w > avail.width() * 0.9) {
        w = static_cast<int>(avail.width() * 0.9);
        h = w * 3 / 2;
    }
    window.resize(w, h);
    // Half a content unit per pixel is as small as the screens stay readable.
    window.setMinimumSize(160, 240);
    window.show();
    if (figure) figure->mark("shown");
    // The clock starts with the app: timers set at start-up count from this moment, not from
    // the first frame that happens to come later.
    stage.tick(platform.nowMs());
    auto running = app::startApp(stage, options);
    if (figure) figure->mark("started");
    stage.settle();
    window.wake();
    if (cli.isSet(firstFrame) && figure) {
        window.onPainted = [&figure, &stage, blank = true, reported = false]() mutable {
            if (reported) return;
            if (stage.scenes().currentName().empty()) {
                if (blank) figure->mark("blank frame"), blank = false;
                return;
            }
            reported = true;
            std::printf("%s\n", qPrintable(figure->report()));
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QApplication::quit(); });
        };
    }
    if (cli.isSet(windowShot)) {
        // A look at the real window, for the test that checks it paints.
        QString file = cli.value(windowShot);
        QTimer::singleShot(1500, &window, [&window, file] {
            window.grab().save(file);
            QApplication::quit();
        });
    }
    int code = qapp.exec();
    // The app goes first: its scenes and handlers refer to it, and they live on the stage.
    running.reset();
    return code;
}
