/*
 * Holds the process's active language and the translators installed for it. A switch drops the old
 * translators, loads one per registered catalogue and delivers the pending LanguageChange events,
 * which each Retranslation's filter turns into a call of its callback.
 */
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>
#include <QWidget>

#include <stdexcept>

namespace ui {

namespace {

// Portuguese must not get here, since it would yield "_en"; installTranslators returns before
// asking.
QString suffix(Language language)
{
    return language == Language::Spanish ? QStringLiteral("_es") : QStringLiteral("_en");
}

} // namespace

LanguageDispatcher& LanguageDispatcher::instance()
{
    static LanguageDispatcher dispatcher;
    return dispatcher;
}

LanguageDispatcher::LanguageDispatcher()
{
    catalogues_.append(QStringLiteral(":/i18n/zelta"));
}

LanguageDispatcher::~LanguageDispatcher()
{
    // This static object can outlive the application object, and translators can be deregistered
    // only while that exists.
    if (QCoreApplication::instance())
        removeTranslators();
}

void LanguageDispatcher::addCatalogue(const QString& prefix)
{
    if (catalogues_.contains(prefix))
        return;
    catalogues_.append(prefix);
    // The whole set is rebuilt so that a module registered late shows the active language at once.
    // In Portuguese there is nothing to load.
    if (active_ != Language::Portuguese) {
        removeTranslators();
        installTranslators();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

void LanguageDispatcher::setActiveLanguage(int number)
{
    // Checked before the cast: an unchecked 4 would become a Language without a name, and suffix
    // would treat it as English.
    if (number < 1 || number > 3)
        throw std::invalid_argument("language number out of range: " + std::to_string(number));
    setActiveLanguage(static_cast<Language>(number));
}

void LanguageDispatcher::setActiveLanguage(Language language)
{
    if (language == active_)
        return;
    removeTranslators();
    // Must be set before installTranslators, which picks the catalogue files by it.
    active_ = language;
    installTranslators();
    // Qt posts the change to the windows; deliver it now so every form shows the new
    // language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void LanguageDispatcher::removeTranslators()
{
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    translators_.clear();
}

void LanguageDispatcher::installTranslators()
{
    if (active_ == Language::Portuguese)
        return;
    for (const QString& prefix : catalogues_) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(prefix + suffix(active_)))
            continue; // a module without texts in this language shows its source texts
        // Qt does not take ownership, so translators_ keeps the object alive. Qt searches the
        // latest installed first, so a later catalogue wins for the same text.
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
    }
}

Retranslation::Retranslation(QWidget& widget, std::function<void()> retranslate)
    : QObject(&widget)
    , retranslate_(std::move(retranslate))
{
    widget.installEventFilter(this);
}

bool Retranslation::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate_();
    // Returning false lets the widget handle the event as well.
    return false;
}

} // namespace ui
