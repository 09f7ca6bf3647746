#pragma once
// The game's pictures, sounds, fonts and icon, handed out by the ids and names the game uses.
// Everything comes from the program's own Qt resources (:/pictures, :/layout, :/sounds,
// :/fonts, :/icon); nothing is read from the installed system.
//
// Pictures and the icon need a QGuiApplication; sounds and font names do not.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Catalogue {

// Bitmaps by id: 101, 102 skins; 103 volume track; 150 high-score frame; 175 cover; 201..210 help
// pages. An unknown id gives a null pixmap.
QPixmap Picture(int id);

// Pictures of the window layouts by name ("sidenav0", "sidenav0_hover", "ok", "ring1",
// "pad_mark1", "message_bg", "hand_pointer", ...). An unknown name gives a null pixmap.
QPixmap LayoutPicture(const QString& name);

// The whole WAVE file (RIFF, 16-bit PCM) of sound 101..107; empty for an unknown id.
QByteArray Sound(int id);

// Registers the embedded fonts with the application; safe to call more than once.
void LoadFonts();

// The embedded family drawn for a face the game names: "Japan", "AmerType Md BT", "Verdana",
// "Arial", "Courier New". Any other name is returned unchanged.
QString FontFamily(const QString& specFontName);

// The program icon with its 64, 48, 32 and 16 pixel pictures.
QIcon ProgramIcon();

} // namespace Catalogue
