// Loadings whose points fall where the chart's texts stand (the chart's caption, "Warning!" and the room of
// the line beside it that names what is out), and the check, on the chart's own pixels, that every marker
// is seen whole and that no marker lies on a letter of those texts.
#pragma once

#include <QApplication>
#include <QImage>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/shared_state.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_layout.h"

struct WBSweepLoading {
    int pilots = 0, seat6 = 0, tailcone = 0;
    std::array<int, 5> fuel{};
    std::string Name() const {
        std::string name = std::to_string(pilots) + " lb in seat 1, " + std::to_string(seat6) +
                           " in seat 6, " + std::to_string(tailcone) + " in the tailcone, fuel";
        for (int f : fuel)
            name += " " + std::to_string(f);
        return name;
    }
};

inline void EnterSweepLoading(Form1WBForm& page, const WBSweepLoading& l) {
    for (int i = 2; i <= 9; ++i)
        page.TextSeat1(i).SetText("0");
    page.TextSeat1(1).SetText(std::to_string(l.pilots));
    page.TextSeat1(6).SetText(std::to_string(l.seat6));
    page.TextBagg1(1).SetText("0");
    page.TextBagg1(2).SetText("0");
    page.TextBagg1(3).SetText(std::to_string(l.tailcone));
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText(std::to_string(l.fuel[static_cast<size_t>(k - 1)]));
}

// Where the three texts stand when no marker is near: their rectangles in the chart, in twips.
struct WBTextHomes {
    WBRect Caption, Warning, NamesRoom;
};
inline WBTextHomes TextHomes(Form1WBForm& page) {
    using namespace WBLayoutSizes;
    const int warningWidth = page.LabelWarning.TextWidth();
    return {{CaptionLeft, 0, page.FrameCGenv1.CaptionWidth(), page.FrameCGenv1.CaptionHeight()},
            {WarningLeft, WarningTop, warningWidth, page.LabelWarning.Height()},
            WarningNamesRoom(WarningLeft + warningWidth, page.FrameCGenv1.Width(), page.FrameCGenv1.Height(),
                             page.FrameCGenv1.CaptionHeight(), AircraftLimits)};
}

// Loadings that computed (every one out of limits), each with a marker on at least one text's home: at
// least `perText` on each of the three, `total` in all. Forward loads in the pilots' seat lift the points
// and move them forward; a negative load in seat 6 and the tailcone move them aft; the fuel spreads the
// three points apart.
inline std::vector<WBSweepLoading> SweepLoadings(Form1WBForm& page, const std::function<void()>& forget,
                                                 size_t perText, size_t total) {
    const WBTextHomes homes = TextHomes(page);
    std::vector<WBSweepLoading> chosen;
    std::array<size_t, 3> onText{};
    const std::array<std::array<int, 5>, 3> fuels{
        {{2898, 5012, 100, 800, 600}, {2000, 3000, 200, 1500, 0}, {0, 2500, 50, 0, 2000}}};
    for (int pilots = 500; pilots <= 3200; pilots += 50) {
        for (int seat6 : {0, -400, -800}) {
            for (int tailcone : {0, 300, 700, 1000}) {
                for (const auto& fuel : fuels) {
                    const WBSweepLoading l{pilots, seat6, tailcone, fuel};
                    EnterSweepLoading(page, l);
                    page.CommandGo1_Click();
                    forget();
                    if (page.TextTOW.Text().empty()) continue;
                    std::array<bool, 3> hits{};
                    for (const WBRect& marker : page.MarkerRects()) {
                        hits[0] = hits[0] || RectsMeet(marker, homes.Caption);
                        hits[1] = hits[1] || RectsMeet(marker, homes.Warning);
                        hits[2] = hits[2] || RectsMeet(marker, homes.NamesRoom);
                    }
                    bool wanted = false;
                    for (size_t t = 0; t < 3; ++t)
                        wanted = wanted || (hits[t] && (onText[t] < perText || chosen.size() < total));
                    if (!wanted) continue;
                    for (size_t t = 0; t < 3; ++t)
                        onText[t] += hits[t] ? 1 : 0;
                    chosen.push_back(l);
                    if (chosen.size() >= total && onText[0] >= perText && onText[1] >= perText &&
                        onText[2] >= perText)
                        return chosen;
                }
            }
        }
    }
    ADD_FAILURE() << "only " << chosen.size() << " loadings, " << onText[0] << " on the caption, "
                  << onText[1] << " on \"Warning!\", " << onText[2] << " on the line's room";
    return chosen;
}

// The chart as drawn, with or without its markers and its three texts.
inline QImage ChartPicture(Form1WBForm& page, bool takeoff, bool landing, bool zeroFuel, bool texts) {
    const bool warning = page.LabelWarning.Visible(), names = page.LabelWarningNames.Visible();
    const std::string caption = page.FrameCGenv1.Caption();
    page.Image2.SetVisible(takeoff);
    page.Shape1.SetVisible(landing);
    page.Shape2.SetVisible(zeroFuel);
    if (!texts) {
        page.LabelWarning.SetVisible(false);
        page.LabelWarningNames.SetVisible(false);
        page.FrameCGenv1.SetCaption("");
    }
    QApplication::processEvents();
    QImage picture = page.FrameCGenv1.Grab().convertToFormat(QImage::Format_RGB32);
    page.Image2.SetVisible(true);
    page.Shape1.SetVisible(true);
    page.Shape2.SetVisible(true);
    page.LabelWarning.SetVisible(warning);
    page.LabelWarningNames.SetVisible(names);
    page.FrameCGenv1.SetCaption(caption);
    QApplication::processEvents();
    return picture;
}

// Every marker is seen on the chart, exactly as it is drawn with no text about, and no pixel of a marker
// lies on a letter of the caption, "Warning!" or the line naming what is out. Letters are the pixels the
// texts change on the chart without markers that are not the chart's white (a text's white ground over a
// line is no letter); a marker's pixels are those it changes on the chart without texts.
inline void ExpectMarkersSeenAndOffTheLetters(Form1WBForm& page) {
    const QImage all = ChartPicture(page, true, true, true, true);
    const QImage lettersAndLines = ChartPicture(page, false, false, false, true);
    const QImage lines = ChartPicture(page, false, false, false, false);
    const QImage markers = ChartPicture(page, true, true, true, false);
    ASSERT_EQ(all.size(), lines.size());
    const QRgb white = qRgb(255, 255, 255);
    const char* names[] = {"takeoff", "landing", "zero-fuel"};
    for (int k = 0; k < 3; ++k) {
        const QImage alone = ChartPicture(page, k == 0, k == 1, k == 2, false);
        int own = 0, seen = 0;
        for (int y = 0; y < all.height(); ++y) {
            for (int x = 0; x < all.width(); ++x) {
                if (alone.pixel(x, y) == lines.pixel(x, y)) continue;
                ++own;
                seen += all.pixel(x, y) == alone.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(own, 0) << "the " << names[k] << " marker is not on the chart";
        EXPECT_GT(seen, 0) << "the " << names[k] << " marker is hidden";
    }
    int hidden = 0, onLetters = 0;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            if (markers.pixel(x, y) == lines.pixel(x, y)) continue;
            hidden += all.pixel(x, y) != markers.pixel(x, y) ? 1 : 0;
            const bool letter =
                lettersAndLines.pixel(x, y) != lines.pixel(x, y) && lettersAndLines.pixel(x, y) != white;
            onLetters += letter ? 1 : 0;
        }
    }
    EXPECT_EQ(hidden, 0) << "marker pixels changed by a text";
    EXPECT_EQ(onLetters, 0) << "marker pixels on letters";
}
