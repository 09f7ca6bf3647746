/*
 * Passes the game window's calls through to the engine, services, resources and controls. Most
 * functions forward their arguments unchanged; HandPointer builds its cursor once, BankPuzzle
 * picks the puzzle source by difficulty, and MakeSkinnedButton builds a HoverCommand, loads its
 * design and wires its click.
 */
#include "game/Platform.h"

#include "controls/HoverCommand.h"
#include "engine/Random.h"
#include "engine/mod_P1_Easy.h"
#include "engine/mod_P2_Intermediate.h"
#include "engine/mod_P3_Advanced.h"
#include "engine/mod_P4_Genius.h"
#include "game/ButtonLayouts.h"
#include "resources/Catalogue.h"
#include "services/KeyCodes.h"
#include "services/Numbers.h"
#include "services/SendKeys.h"
#include "services/SoundEffects.h"
#include "services/modGetSet.h"

#include <QKeyEvent>

namespace Platform {

void PlaySound(int id) {
    PlaySoundEffect(id, Catalogue::Sound);
}

QString GetSet(const QString& keyPath, const QString& defaultValue, const QString& flag) {
    // The leading :: is needed: unqualified, the call would find Platform::GetSet and call itself.
    return ::GetSet(keyPath, defaultValue, flag);
}

void SaveSet(const QString& keyPath, const QString& value) {
    ::SaveSet(keyPath, value);
}

QPixmap Picture(int id) {
    return Catalogue::Picture(id);
}

QPixmap LayoutPicture(const QString& name) {
    return Catalogue::LayoutPicture(name);
}

void LoadFonts() {
    Catalogue::LoadFonts();
}

void LoadStartFonts() {
    Catalogue::LoadStartFonts();
}

void StartFontSetUp() {
    Catalogue::StartFontSetUp();
}

void StartDecoding(const QList<int>& pictures, const QStringList& layoutPictures) {
    Catalogue::StartDecoding(pictures, layoutPictures);
}

QString FontFamily(const QString& specFontName) {
    return Catalogue::FontFamily(specFontName);
}

QIcon ProgramIcon() {
    return Catalogue::ProgramIcon();
}

QCursor HandPointer() {
    // Made once: dozens of labels and pictures share it.
    static const QCursor hand = [] {
        // With no hand picture, the system's pointing hand stands in.
        const QPixmap picture = LayoutPicture(QStringLiteral("hand_pointer"));
        if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(picture, 9, 1); // the fingertip
    }();
    return hand;
}

double Rnd() {
    return ::Rnd();
}

void RandomizeFromClock() {
    ::RandomizeFromClock();
}

std::string BankPuzzle(int difficulty) {
    switch (difficulty) {
    // Difficulty 0 to 3 go easy, intermediate, advanced, genius.
    case 0:
        return GetEasyPuzzle();
    case 1:
        return GetIntermediatePuzzle();
    case 2:
        return GetAdvancedPuzzle();
    case 3:
        return GetGeniusPuzzle();
    default:
        // Any other difficulty yields an empty string, which the caller has to handle.
        return std::string();
    }
}

int KeyCodeOf(const QKeyEvent& event) {
    return ::KeyCodeOf(event);
}

void SendKeys(const QString& keys) {
    ::SendKeys(keys);
}

double TextValue(const QString& text) {
    return ::TextValue(text);
}

QWidget* MakeSkinnedButton(QWidget* parent, const QString& name, std::function<void()> onClick) {
    // The parent owns the button.
    auto* button = new HoverCommand(parent);
    ButtonLayouts::Load(*button, name);
    button->setObjectName(name);
    // An empty onClick leaves the button unconnected; with the button as the connection's context,
    // the handler goes away with the button.
    if (onClick) QObject::connect(button, &HoverCommand::Click, button, std::move(onClick));
    return button;
}

} // namespace Platform
