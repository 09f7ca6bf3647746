#include "game/Platform.h"

#include "services/KeyCodes.h"
#include "services/Numbers.h"
#include "services/SoundEffects.h"
#include "services/modGetSet.h"

#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTime>

#include <random>

// The lower layers land one by one; until a header is present the game keeps
// a plain local stand-in so the window builds and runs on its own.
#if __has_include("resources/Catalogue.h")
#include "resources/Catalogue.h"
#define TESSARY_HAVE_CATALOGUE 1
#endif
#if __has_include("engine/Random.h")
#include "engine/Random.h"
#define TESSARY_HAVE_RANDOM 1
#endif
#if __has_include("engine/mod_P1_Easy.h") && __has_include("engine/mod_P4_Genius.h")
#include "engine/mod_P1_Easy.h"
#include "engine/mod_P2_Intermediate.h"
#include "engine/mod_P3_Advanced.h"
#include "engine/mod_P4_Genius.h"
#define TESSARY_HAVE_BANKS 1
#endif

namespace Platform {

void PlaySound(int id) {
    PlaySoundEffect(id);
}

QString GetSet(const QString& keyPath, const QString& defaultValue, const QString& flag) {
    return ::GetSet(keyPath, defaultValue, flag);
}

void SaveSet(const QString& keyPath, const QString& value) {
    ::SaveSet(keyPath, value);
}

QPixmap Picture(int id) {
#ifdef TESSARY_HAVE_CATALOGUE
    return Catalogue::Picture(id);
#else
    QSize size(392, 392);
    QColor colour(250, 246, 222);
    if (id == 101 || id == 102) {
        size = QSize(638, 478);
        colour = id == 101 ? QColor(245, 245, 212) : QColor(226, 236, 246);
    } else if (id == 103) {
        size = QSize(89, 14);
        colour = QColor(200, 200, 180);
    }
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
#endif
}

QPixmap LayoutPicture(const QString& name) {
#ifdef TESSARY_HAVE_CATALOGUE
    return Catalogue::LayoutPicture(name);
#else
    (void)name;
    return QPixmap();
#endif
}

void LoadFonts() {
#ifdef TESSARY_HAVE_CATALOGUE
    Catalogue::LoadFonts();
#endif
}

QString FontFamily(const QString& specFontName) {
#ifdef TESSARY_HAVE_CATALOGUE
    return Catalogue::FontFamily(specFontName);
#else
    if (specFontName == QLatin1String("Courier New")) return QStringLiteral("DejaVu Sans Mono");
    if (specFontName == QLatin1String("Arial")) return QStringLiteral("Liberation Sans");
    return QStringLiteral("DejaVu Sans");
#endif
}

QIcon ProgramIcon() {
#ifdef TESSARY_HAVE_CATALOGUE
    return Catalogue::ProgramIcon();
#else
    return QIcon();
#endif
}

QCursor HandPointer() {
    const QPixmap hand = LayoutPicture(QStringLiteral("hand_pointer"));
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 0, 0);
}

#ifndef TESSARY_HAVE_RANDOM
namespace {
std::mt19937& LocalGenerator() {
    static std::mt19937 generator(1);
    return generator;
}
} // namespace
#endif

double Rnd() {
#ifdef TESSARY_HAVE_RANDOM
    return ::Rnd();
#else
    return std::uniform_real_distribution<double>(0.0, 1.0)(LocalGenerator());
#endif
}

void RandomizeFromClock() {
#ifdef TESSARY_HAVE_RANDOM
    ::RandomizeFromClock();
#else
    LocalGenerator().seed(
        static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
#endif
}

std::string BankPuzzle(int difficulty) {
#ifdef TESSARY_HAVE_BANKS
    switch (difficulty) {
    case 0:
        return GetEasyPuzzle();
    case 1:
        return GetIntermediatePuzzle();
    case 2:
        return GetAdvancedPuzzle();
    case 3:
        return GetGeniusPuzzle();
    default:
        return std::string();
    }
#else
    (void)difficulty;
    Rnd();
    Rnd();
    return "EC46G8912|F72AIE348|1IH3425F7|H597F142C|D26H5C79A|G139B485F|9F1537BH4|287DAI63E|"
           "3452H61GI|";
#endif
}

int KeyCodeOf(const QKeyEvent& event) {
    return ::KeyCodeOf(event);
}

double TextValue(const QString& text) {
    return ::TextValue(text);
}

QWidget* MakeSkinnedButton(QWidget* parent, const QString& name, std::function<void()> onClick) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, [onClick] {
        if (onClick) onClick();
    });
    return button;
}

} // namespace Platform
