// Runs a test's action inside the program's main loop with the program's own message box (the real Qt box,
// offscreen), and closes every box that comes up without a button: by the program's end, the window
// system's close, a quit or Esc.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "ui/services.h"
#include "ui/services_qt.h"

enum class BoxClosedBy { ProgramEnd, WindowSystem, Quit, Escape };

inline const char* BoxClosedByName(BoxClosedBy way) {
    switch (way) {
    case BoxClosedBy::ProgramEnd:
        return "the program's end";
    case BoxClosedBy::WindowSystem:
        return "the window system's close";
    case BoxClosedBy::Quit:
        return "a quit";
    case BoxClosedBy::Escape:
        return "Esc";
    }
    return "";
}

// The texts of the boxes that came up while `action` ran.
inline std::vector<std::string> CloseBoxesWithoutAButton(BoxClosedBy way,
                                                         const std::function<void()>& action) {
    ui::QtMessageBox programBox;
    ui::QtProgramEnd programEnd;
    ui::ServiceSet& services = ui::Services();
    ui::MessageBoxService* const box = services.MessageBox;
    ui::ProgramEndService* const end = services.ProgramEnd;
    services.MessageBox = &programBox;
    services.ProgramEnd = &programEnd;

    std::vector<std::string> texts;
    // Looks for a box on every turn of the event loop; never waits for a length of time.
    QTimer watch;
    QPointer<QMessageBox> closing;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible()) return;
        if (shown == closing) return; // closed, not yet gone
        closing = shown;
        texts.push_back(shown->text().toStdString());
        switch (way) {
        case BoxClosedBy::ProgramEnd:
            ui::EndProgram();
            break;
        case BoxClosedBy::WindowSystem:
            shown->close();
            break;
        case BoxClosedBy::Quit:
            QCoreApplication::quit();
            break;
        case BoxClosedBy::Escape:
            QTest::keyClick(shown, Qt::Key_Escape);
            break;
        }
    });
    QTimer::singleShot(0, [&] {
        watch.start();
        action();
        watch.stop();
        QCoreApplication::exit(0);
    });
    // The main loop run also clears what the program's end left behind (every later loop would end at once).
    QCoreApplication::exec();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();

    services.MessageBox = box;
    services.ProgramEnd = end;
    return texts;
}
