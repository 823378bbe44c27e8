// Draws the picture behind the splash screen and the about box: 480 x 480 pixels (7200 twips square),
// a pale sky at the top left where the version and tail-number labels lie, a jet in plan view and the
// aircraft's name, clear of the about box's OK button at the lower right. Everything is drawn from fixed
// shapes, so the picture is the same on every run.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// A swept-wing twin-engine jet seen from above, nose to the upper right, drawn about the origin.
QPainterPath JetOutline() {
    QPainterPath body;
    // Fuselage.
    body.addRoundedRect(QRectF(-120, -11, 240, 22), 11, 11);
    // Nose cone.
    QPainterPath nose;
    nose.moveTo(118, -11);
    nose.cubicTo(150, -9, 162, -2, 165, 0);
    nose.cubicTo(162, 2, 150, 9, 118, 11);
    nose.closeSubpath();
    body = body.united(nose);
    // Wings, swept back.
    QPainterPath wings;
    wings.moveTo(40, -10);
    wings.lineTo(-20, -130);
    wings.lineTo(-42, -130);
    wings.lineTo(-18, -10);
    wings.lineTo(-18, 10);
    wings.lineTo(-42, 130);
    wings.lineTo(-20, 130);
    wings.lineTo(40, 10);
    wings.closeSubpath();
    body = body.united(wings);
    // T-tail: the stabiliser across the tail.
    QPainterPath tail;
    tail.moveTo(-85, -8);
    tail.lineTo(-122, -52);
    tail.lineTo(-138, -52);
    tail.lineTo(-118, -6);
    tail.lineTo(-118, 6);
    tail.lineTo(-138, 52);
    tail.lineTo(-122, 52);
    tail.lineTo(-85, 8);
    tail.closeSubpath();
    body = body.united(tail);
    // Engines beside the rear fuselage.
    body.addRoundedRect(QRectF(-92, -27, 44, 14), 7, 7);
    body.addRoundedRect(QRectF(-92, 13, 44, 14), 7, 7);
    return body.simplified();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const char* target = argc > 1 ? argv[1] : "BrenholtSplash.jpg";

    const int size = 480;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Sky, pale at the top where the labels are, deeper blue towards the horizon.
    QLinearGradient sky(0, 0, 0, size);
    sky.setColorAt(0.0, QColor(246, 249, 253));
    sky.setColorAt(0.55, QColor(170, 200, 232));
    sky.setColorAt(1.0, QColor(36, 70, 122));
    painter.fillRect(image.rect(), sky);

    // A thin frame so the borderless window has an edge.
    painter.setPen(QPen(QColor(36, 70, 122), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 2, size - 4, size - 4));

    // The jet, climbing away to the upper right.
    painter.save();
    painter.translate(255, 185);
    painter.rotate(-28);
    painter.scale(0.85, 0.85);
    painter.setPen(QPen(QColor(24, 44, 80), 2));
    painter.setBrush(QColor(250, 250, 252));
    painter.drawPath(JetOutline());
    // Cheat line along the fuselage.
    painter.setPen(QPen(QColor(180, 30, 40), 3));
    painter.drawLine(QPointF(-110, 0), QPointF(150, 0));
    painter.restore();

    // The aircraft's name and the program's purpose.
    QFont name("DejaVu Sans", 54, QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    painter.setFont(name);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRectF(0, 318, size, 70), Qt::AlignHCenter | Qt::AlignVCenter, "Varkel");
    QFont line("DejaVu Sans", 15);
    painter.setFont(line);
    painter.setPen(QColor(222, 232, 246));
    painter.drawText(QRectF(0, 386, size, 30), Qt::AlignHCenter | Qt::AlignVCenter, "Performance Calculator");
    painter.end();

    if (!image.save(target, "JPG", 90)) {
        std::fprintf(stderr, "could not write %s\n", target);
        return 1;
    }
    return 0;
}
