#pragma once
// Judges whether a freshly generated picture or sound is the committed one. Anti-aliasing and
// floating point take CPU-specific paths, so a byte-for-byte match is too strict; what must stay
// exact is everything whose meaning depends on it.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace assetcompare {

struct Verdict {
    bool same = false;
    QString detail; // why not, or how close, in one line
};

struct PictureTolerance {
    int channel = 2;     // largest difference of one colour or alpha channel
    double share = 0.02; // share of pixels that may differ at all
    int anyCount = 8;    // this many pixels may differ whatever the share
    bool keyed = false;  // the top-left colour is the transparent key
};

// Same size; every channel of every pixel within tolerance; few pixels differing at all. Exact:
// fully transparent and fully opaque alpha, and for keyed pictures the top-left colour and the
// set of pixels that have it.
Verdict ComparePictures(const QImage& made, const QImage& committed, const PictureTolerance& t);

// RIFF WAVE files: every byte but the 16-bit PCM samples exact, each sample within
// `sampleTolerance`.
Verdict CompareWaves(const QByteArray& made, const QByteArray& committed, int sampleTolerance = 1);

// By the file name's ending: .png decoded and compared as pictures, .wav as sounds, anything
// else byte for byte.
Verdict CompareFiles(const QString& madePath, const QString& committedPath, bool keyed);

} // namespace assetcompare
