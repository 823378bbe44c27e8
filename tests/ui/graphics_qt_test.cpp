// Drawing frames of the platform layer: the back colour under the graphics, line styles, shape fills,
// pictures, hidden graphics, and clipping at the frame's edge.
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "ui/graphics.h"

namespace {

constexpr int Px = ui::TwipsPerPixel;

TEST(DrawingFrame, PaintsItsGraphicsOnWhiteAndClipsThem) {
    QWidget host;
    host.resize(400, 300);
    auto frame = std::make_unique<ui::DrawingFrame>();
    frame->Create(&host, "Envelope", 50 * Px, 40 * Px, 200 * Px, 150 * Px);
    EXPECT_EQ(frame->Width(), 200 * Px);
    frame->Move(50 * Px, 40 * Px, 5740, 2000); // not whole pixels: kept as given
    EXPECT_EQ(frame->Width(), 5740);
    EXPECT_EQ(frame->Height(), 2000);
    frame->Move(50 * Px, 40 * Px, 200 * Px, 150 * Px);

    ui::LineControl solid, dotted, hidden;
    ui::ShapeControl circle;
    ui::ImageControl image;
    solid.Create(*frame);
    solid.SetPoints(0, 100 * Px, 400 * Px, 100 * Px); // runs past the frame's right edge
    solid.SetBorderColor(0x0000FF);
    dotted.Create(*frame);
    dotted.SetPoints(20 * Px, 60 * Px, 180 * Px, 60 * Px);
    dotted.SetBorderStyle(ui::BorderStyle::Dot);
    hidden.Create(*frame);
    hidden.SetPoints(20 * Px, 80 * Px, 180 * Px, 80 * Px);
    hidden.SetVisible(false);
    circle.Create(*frame, ui::ShapeKind::Circle, 100 * Px, 20 * Px, 20 * Px, 20 * Px);
    circle.SetFillStyle(ui::FillStyle::Solid);
    circle.SetFillColor(0xFF0000);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 0));
    image.Create(*frame, 150 * Px, 120 * Px, 4 * Px, 4 * Px);
    image.SetPicture(picture);

    host.show();
    const QImage shot = host.grab().toImage();
    auto at = [&shot](int x, int y) { return shot.pixelColor(50 + x, 40 + y); };
    EXPECT_EQ(at(30, 110), QColor(255, 255, 255));
    EXPECT_EQ(at(30, 100), QColor(255, 0, 0));
    EXPECT_EQ(at(110, 30), QColor(0, 0, 255));
    EXPECT_EQ(at(151, 121), QColor(0, 128, 0));
    EXPECT_EQ(at(60, 80), QColor(255, 255, 255)); // the hidden line
    int dots = 0;
    for (int x = 20; x < 180; ++x)
        dots += at(x, 60) == QColor(0, 0, 0) ? 1 : 0;
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 140);
    // Beyond the frame the host's own background shows, not the line.
    EXPECT_NE(shot.pixelColor(50 + 200 + 20, 40 + 100), QColor(255, 0, 0));

    // The frame's control may go before its graphics.
    frame.reset();
    solid.SetPoints(0, 0, 1, 1);
    solid.SetVisible(false);
}

} // namespace
