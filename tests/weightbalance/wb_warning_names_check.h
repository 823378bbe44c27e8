// The line beside "Warning!" that names what is out, read whole on the page: loadings that exceed every
// limit, and the check that its text, as the label's own font breaks it into lines, lies inside the label,
// and the label inside the chart and the page's window without covering the warning, the chart's caption,
// its lines or any of its markers.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/shared_state.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_envelope.h"
#include "weightbalance/wb_layout.h"

// Ten tons in the tailcone with full tanks: every weight and, with the limits crossed above the envelope,
// every CG is out.
inline void EnterEveryLimitExceeded(Form1WBForm& page) {
    page.TextBagg1(3).SetText("10000");
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText(std::array{"2898", "5012", "100", "2898", "5012"}[k - 1]);
}

// Each weight and CG the warning can name.
inline constexpr const char* EveryLimitName[] = {"ramp weight",      "takeoff weight", "landing weight",
                                                 "zero-fuel weight", "ramp CG",        "takeoff CG",
                                                 "landing CG",       "zero-fuel CG"};

// The label's rectangle (pixels in the chart) apart from the rectangle of each marker (twips in the chart).
inline void ExpectClearOfMarkers(Form1WBForm& page, const QRect& label) {
    const double left = label.x() * ui::TwipsPerPixel, top = label.y() * ui::TwipsPerPixel;
    const double right = (label.x() + label.width()) * ui::TwipsPerPixel;
    const double bottom = (label.y() + label.height()) * ui::TwipsPerPixel;
    struct Marker {
        const char* name;
        double left, top, width, height;
    } markers[] = {
        // The takeoff marker is the red diamond, 9 pixels across at the centre of its picture.
        {"takeoff", page.Image2.Left() + 12 * ui::TwipsPerPixel, page.Image2.Top() + 12 * ui::TwipsPerPixel,
         9 * ui::TwipsPerPixel, 9 * ui::TwipsPerPixel},
        {"landing", page.Shape1.Left(), page.Shape1.Top(), page.Shape1.Width(), page.Shape1.Height()},
        {"zero fuel", page.Shape2.Left(), page.Shape2.Top(), page.Shape2.Width(), page.Shape2.Height()}};
    for (const Marker& m : markers) {
        const bool apart =
            m.left >= right || m.left + m.width <= left || m.top >= bottom || m.top + m.height <= top;
        EXPECT_TRUE(apart) << m.name << " marker at " << m.left << "," << m.top << " " << m.width << "x"
                           << m.height << "; the line at " << left << "," << top << " to " << right << ","
                           << bottom;
    }
}

inline void ExpectWarningNamesWhole(Form1WBForm& page) {
    const auto* names = qobject_cast<const QLabel*>(page.LabelWarningNames.Widget());
    const auto* warning = qobject_cast<const QLabel*>(page.LabelWarning.Widget());
    ASSERT_TRUE(names && warning);
    ASSERT_TRUE(page.LabelWarningNames.Visible());
    const QRect label = names->geometry(); // in the chart's frame
    // The lines as the label draws them: its font, its width, broken at the word boundaries.
    const QRect text = names->fontMetrics().boundingRect(
        QRect(0, 0, label.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, names->text());
    EXPECT_LE(text.width(), label.width()) << names->text().toStdString();
    EXPECT_LE(text.height(), label.height()) << names->text().toStdString();
    EXPECT_GT(label.width(), 0);

    // Inside the chart, and the chart's part of it inside the page's window.
    const QWidget* chart = page.FrameCGenv1.Widget();
    EXPECT_TRUE(chart->rect().contains(label))
        << label.x() << "," << label.y() << " " << label.width() << "x" << label.height();
    const QWidget* client = page.Client();
    const QRect inClient(names->mapTo(client, QPoint(0, 0)), label.size());
    EXPECT_TRUE(client->rect().contains(inClient));

    // Below the chart's caption and clear of the warning's text; while no marker reaches into its room,
    // right of the warning and above the highest line the chart draws.
    EXPECT_GE(label.top(), QFontMetrics(chart->font()).height());
    const int warningRight = warning->x() + warning->fontMetrics().horizontalAdvance(warning->text());
    const QRect warningText(warning->x(), warning->y(), warningRight - warning->x(), warning->height());
    EXPECT_FALSE(label.intersects(warningText));
    const WBRect room =
        WarningNamesRoom(ui::PixelsToTwips(warningRight), page.FrameCGenv1.Width(), page.FrameCGenv1.Height(),
                         page.FrameCGenv1.CaptionHeight(), AircraftLimits);
    const std::vector<WBRect> markers = page.MarkerRects();
    if (std::none_of(markers.begin(), markers.end(),
                     [&room](const WBRect& m) { return RectsMeet(m, room); })) {
        EXPECT_GT(label.left(), warningRight);
        const EnvelopeMapping map = MakeEnvelopeMapping(page.FrameCGenv1.Width(), page.FrameCGenv1.Height(),
                                                        AircraftLimits.MaxRampWeight);
        const double highest = std::max({EnvelopeHighestWeight(), AircraftLimits.MaxTakeoffWeight,
                                         AircraftLimits.MaxLandingWeight, AircraftLimits.MaxZeroFuelWeight});
        EXPECT_LE((label.y() + label.height()) * ui::TwipsPerPixel, map.Y(highest));
    }

    // Clear of every marker: the label's rectangle and each marker's have no point in common.
    ExpectClearOfMarkers(page, label);
}
