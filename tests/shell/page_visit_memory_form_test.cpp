// Memory over page visits: round trips through the real page switches, each page painted while it is in
// front, hold the heap flat once the first visits have filled Qt's caches.
#include <QApplication>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/splash_forms_form.h"
#include "shell/start_at_page.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARKEL_HEAP_OF_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VARKEL_HEAP_OF_ASAN 1
#endif
#ifdef VARKEL_HEAP_OF_ASAN
// AddressSanitizer's own count (its header, sanitizer/allocator_interface.h, comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int WarmUpTrips = 20;
constexpr int MeasuredTrips = 200;
constexpr long long GrowthBound = 2'000'000;

// The bytes the program holds on the heap: the allocator's own count of the blocks in use, which neither
// the machine's load nor other processes change (resident memory also counts what the allocator keeps
// free). AddressSanitizer's count where it takes the allocator's place.
long long HeapInUse() {
#ifdef VARKEL_HEAP_OF_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

class PageVisitMemoryTest : public ::testing::Test {
  protected:
    void TearDown() override {
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        UnloadIfLoaded<FormSplashForm>();
        ui::DestroyUnloadedForms();
    }
    // A run in the test's folder up to the page shown.
    void Start(const char* page) {
        ResetSharedState();
        StartAtPage(folder_, page);
    }
    // What the event loop does between a pilot's clicks: the page in front painted, the page left deleted.
    void Settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::DestroyUnloadedForms();
        // The doubles record every call, which the program does not.
        services.FileSystem.Operations.clear();
        services.FileSystem.Written.clear();
        services.FileSystem.Removed.clear();
        services.MessageBox.Calls.clear();
    }
    // The heap's growth over MeasuredTrips round trips (out by one menu, back by the other) after
    // WarmUpTrips of them.
    long long GrowthOverRoundTrips(const char* name, const std::function<ui::MenuItem&()>& out,
                                   const std::function<ui::MenuItem&()>& back) {
        const auto trip = [&] {
            out().Press();
            Settle();
            back().Press();
            Settle();
        };
        for (int i = 0; i < WarmUpTrips; ++i)
            trip();
        const long long before = HeapInUse();
        for (int i = 0; i < MeasuredTrips; ++i)
            trip();
        const long long growth = HeapInUse() - before;
        std::printf("[ HEAP     ] %s: %+lld bytes over %d round trips\n", name, growth, MeasuredTrips);
        RecordProperty("heap_growth_bytes", std::to_string(growth));
        return growth;
    }

    ui::TestServices services;
    TestFolder folder_{
        {"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt", "BrenholtSplash.jpg"}};
};

TEST_F(PageVisitMemoryTest, WeightAndBalanceVisitsFromTakeoffKeepNothing) {
    Start(PageName::Takeoff);
    const long long growth = GrowthOverRoundTrips(
        "takeoff, W&B, takeoff", []() -> ui::MenuItem& { return Form1T().mnuWB; },
        []() -> ui::MenuItem& { return Form1WB().mnuTakeoff; });
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1WBIsLoaded());
    EXPECT_LT(growth, GrowthBound);
}

TEST_F(PageVisitMemoryTest, WeightAndBalanceVisitsFromLandingKeepNothing) {
    Start(PageName::Landing);
    const long long growth = GrowthOverRoundTrips(
        "landing, W&B, landing", []() -> ui::MenuItem& { return Form1L().mnuWB; },
        []() -> ui::MenuItem& { return Form1WB().mnuLanding; });
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_FALSE(Form1WBIsLoaded());
    EXPECT_LT(growth, GrowthBound);
}

TEST_F(PageVisitMemoryTest, LandingVisitsFromTakeoffKeepNothing) {
    Start(PageName::Takeoff);
    const long long growth = GrowthOverRoundTrips(
        "takeoff, landing, takeoff", []() -> ui::MenuItem& { return Form1T().mnuLanding; },
        []() -> ui::MenuItem& { return Form1L().mnuTakeoff; });
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    EXPECT_LT(growth, GrowthBound);
}

} // namespace
