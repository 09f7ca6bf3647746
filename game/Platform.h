#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QKeyEvent;
class QWidget;

// The game window's one door to the lower layers (engine, services,
// resources, controls). Keeping the calls here keeps the forms free of
// library details and gives tests one place to look.
namespace Platform {

// Sound effect `id` from the resource catalogue, not waited for.
void PlaySound(int id);

QString GetSet(const QString& keyPath, const QString& defaultValue,
               const QString& flag = QString());
void SaveSet(const QString& keyPath, const QString& value);

QPixmap Picture(int id);
QPixmap LayoutPicture(const QString& name);
void LoadFonts();
// Only the faces the window's first frame draws with.
void LoadStartFonts();
// Start-up work on threads of its own: the font configuration, and pictures decoded ahead.
void StartFontSetUp();
void StartDecoding(const QList<int>& pictures, const QStringList& layoutPictures);
QString FontFamily(const QString& specFontName);
QIcon ProgramIcon();
// The game's 32x32 hand pointer over clickable labels and pictures.
QCursor HandPointer();

double Rnd();
void RandomizeFromClock();
// Bank string (90 characters) of difficulty 0..3.
std::string BankPuzzle(int difficulty);

int KeyCodeOf(const QKeyEvent& event);
// Keystrokes to the program's own window, delivered after the current handler.
void SendKeys(const QString& keys);
double TextValue(const QString& text);

// A skinned picture button with the stored design of `name` (e.g.
// "cmdSideNav0", "cmdClose"); `onClick` runs on its Click.
QWidget* MakeSkinnedButton(QWidget* parent, const QString& name, std::function<void()> onClick);

} // namespace Platform
