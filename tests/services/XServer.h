#pragma once

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

// A private X server for one test: Xvfb, or Xorg with the dummy video
// driver (whose outputs can really switch modes). The server picks a free
// display number and reports it on its standard output (-displayfd 1).
class XServer {
  public:
    enum Kind { Xvfb, XorgDummy };

    ~XServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Empty on success, else why the server did not start.
    QString start(Kind kind) {
        QStringList args;
        QString program;
        if (kind == Xvfb) {
            program = "Xvfb";
            args << "-screen"
                 << "0"
                 << "1024x768x24";
        } else {
            program = "Xorg";
            const QString config = dir_.filePath("xorg.conf");
            QFile file(config);
            if (!file.open(QIODevice::WriteOnly)) return "cannot write xorg.conf";
            file.write("Section \"Device\"\n Identifier \"card\"\n Driver \"dummy\"\n"
                       " VideoRam 65536\nEndSection\n"
                       "Section \"Monitor\"\n Identifier \"monitor\"\n HorizSync 5.0-100.0\n"
                       " VertRefresh 5.0-200.0\nEndSection\n"
                       "Section \"Screen\"\n Identifier \"screen\"\n Device \"card\"\n"
                       " Monitor \"monitor\"\n DefaultDepth 24\n SubSection \"Display\"\n"
                       "  Depth 24\n  Virtual 1920 1200\n  Modes \"1024x768\"\n"
                       " EndSubSection\nEndSection\n");
            file.close();
            args << "-config" << config << "-configdir" << dir_.filePath("none") << "-logfile"
                 << dir_.filePath("xorg.log") << "-novtswitch";
        }
        if (QStandardPaths::findExecutable(program).isEmpty()) return program + " is not installed";
        args << "-displayfd"
             << "1"
             << "-nolisten"
             << "tcp"
             << "-noreset";
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, args);
        if (!process_.waitForStarted(5000)) return program + " did not start";
        QByteArray out;
        while (!out.contains('\n')) {
            if (!process_.waitForReadyRead(15000))
                return program + " gave no display: " + process_.readAllStandardError().right(400);
            out += process_.readAllStandardOutput();
        }
        display_ = ":" + out.trimmed();
        return {};
    }

    QByteArray display() const { return display_; }

    // Runs xrandr on this server; its standard output, or empty on failure.
    QString xrandr(const QStringList& args, bool* ok = nullptr) const {
        QProcess p;
        p.start("xrandr", QStringList{"-d", QString::fromLatin1(display_)} + args);
        const bool done =
            p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (ok) *ok = done;
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // The screen's current size as xrandr reports it.
    QSize screenSize() const {
        const auto m = QRegularExpression("current (\\d+) x (\\d+)").match(xrandr({"--current"}));
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }

    // Gives the output a 640x480 mode of its own (the standard VGA timing).
    bool addVgaMode(const QString& output) const {
        bool ok = false;
        xrandr({"--newmode", "tessary640x480", "25.175", "640", "656", "752", "800", "480", "490",
                "492", "525", "-hsync", "-vsync"},
               &ok);
        if (!ok) return false;
        xrandr({"--addmode", output, "tessary640x480"}, &ok);
        return ok;
    }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QByteArray display_;
};
