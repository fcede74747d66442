// zelta_ui_gallery [--language N] [--screenshot DIR]
// Shows the gallery form over a fresh demo database. With --screenshot it renders
// every page in every language to DIR/galeria_<language>_<page>.png and exits; it
// needs no display then.

#include "DemoDatabase.h"
#include "GalleryForm.h"

#include "platform/data/Database.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>

namespace {

// Reads the raw arguments because the answer is needed before QApplication exists, while the
// parser can only run after it.
bool wantsScreenshots(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0)
            return true;
    }
    return false;
}

// `language` must be 1 to 3, the numbers of the --language option; the array counts from 0, so 2
// gives codes[1], "es".
const char* languageCode(int language)
{
    static const char* const codes[] = {"pt", "es", "en"};
    return codes[language - 1];
}

void saveScreenshots(GalleryForm& form, const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so a second run writes over the images
    // of the first.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    form.show();
    for (int language = 1; language <= 3; ++language) {
        ui::LanguageDispatcher::instance().setActiveLanguage(language);
        for (int page = 0; page < form.ui.PageControl1->count(); ++page) {
            form.ui.PageControl1->setCurrentIndex(page);
            // Nothing else runs the event loop here, so the layout and paint events queued by the
            // language and page changes are handled before the grab.
            QApplication::processEvents();
            // Page numbers in the names start at 1: the first page in Spanish is galeria_es_1.png.
            const QString file = QDir(folder).filePath(
                QStringLiteral("galeria_%1_%2.png").arg(QLatin1String(languageCode(language))).arg(page + 1));
            if (!form.grab().save(file))
                throw std::runtime_error("cannot write " + file.toStdString());
            std::cout << file.toStdString() << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // It replaces any value already in the environment.
    if (wantsScreenshots(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelta"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                      QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Write the pages as PNG files to DIR and exit."),
                      QStringLiteral("DIR")});
    // Exits the process by itself on --help or an unknown option, before any database is created.
    parser.process(app);

    try {
        // The order of these locals matters at the end: the form is destroyed first, then the
        // database, and last the folder holding the files.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        data::Database database("Data_Base");
        database.attach(createDemoDatabase(folder.path().toStdString()));

        GalleryForm form;
        // The screenshot run returns without entering the event loop, and --language plays no part
        // in it.
        if (parser.isSet(QStringLiteral("screenshot"))) {
            saveScreenshots(form, parser.value(QStringLiteral("screenshot")));
            return 0;
        }
        ui::LanguageDispatcher::instance().setActiveLanguage(parser.value(QStringLiteral("language")).toInt());
        form.show();
        return app.exec();
    } catch (const std::exception& e) {
        // Failures of the setup and of the screenshots both arrive here as exceptions and become
        // exit code 1.
        std::cerr << "zelta_ui_gallery: " << e.what() << '\n';
        return 1;
    }
}
