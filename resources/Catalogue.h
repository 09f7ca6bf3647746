#pragma once
// The game's pictures, sounds, fonts and icon, handed out by the ids and names the game uses.
// Everything comes from the program's own Qt resources (:/pictures, :/layout, :/sounds,
// :/fonts, :/icon); nothing is read from the installed system.
//
// Pictures, fonts and the icon need a QGuiApplication; sounds and font names do not.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Catalogue {

// Bitmaps by id: 101, 102 skins; 103 volume track; 150 high-score frame; 175 cover; 201..210 help
// pages. An unknown id gives a null pixmap.
QPixmap Picture(int id);

// Pictures of the window layouts by name. An unknown name gives a null pixmap.
//   "sidenav0".."sidenav8" (+ "_hover"): Create, Load, Save, Print, Solve, Highs!, Help, Finish,
//     Cancel; "ok" (+ "_hover"); all 86 x 54, drawn on the buttons' cream BackColor
//     (245, 245, 212), which is also their top-left pixel, the transparent key.
//   "title_min" 28 x 16, "title_max" and "title_restore" 27 x 16, "title_close" 42 x 16,
//     "tab_open" (opens the options column) and "tab_close" 16 x 42, each with "_hover"; drawn on
//     white, their BackColor.
//   "ring1".."ring9", "ring_cancel" 16 x 18; "pad_mark1".."pad_mark9", "pad_blank1".."pad_blank9",
//     "pad_close" 16 x 16.
//   "message_bg", "update_bg" 392 x 160; "help_index_bg" 112 x 361; "help_mascot" 110 x 110.
//   "volume_knob" 14 x 14 and "hand_pointer" 32 x 32 have an alpha channel; the hand's hot spot
//     is its fingertip at (9, 1).
QPixmap LayoutPicture(const QString& name);

// The whole WAVE file (RIFF, 16-bit PCM) of sound 101..107; empty for an unknown id.
QByteArray Sound(int id);

// Start-up work done on threads of their own while the application starts, so the first frame
// waits less. StartFontSetUp() (before or after the QGuiApplication exists) reads the system's
// font configuration, which LoadFonts() and LoadStartFonts() then wait for instead of reading it
// themselves. StartDecoding() (once the QGuiApplication exists) decodes the pictures named by id
// and by layout name (the layout pictures first, each list in its order), which Picture() and
// LayoutPicture() then take, each as soon as it is ready, instead of decoding them.
void StartFontSetUp();
void StartDecoding(const QList<int>& pictures, const QStringList& layoutPictures);

// Registers the embedded fonts with the application, each once: call it after the
// QGuiApplication exists and before the first text is laid out. Later calls do nothing.
void LoadFonts();
// Registers only the faces the game window's first frame draws with; LoadFonts() adds the rest.
void LoadStartFonts();

// The embedded family drawn for a face the game names: "Japan", "AmerType Md BT", "Verdana",
// "Arial", "Courier New". Any other name is returned unchanged.
QString FontFamily(const QString& specFontName);

// The program icon with its 64, 48, 32 and 16 pixel pictures.
QIcon ProgramIcon();

} // namespace Catalogue
