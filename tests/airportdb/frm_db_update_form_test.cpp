// The database update dialog against a loopback update server and CD folders standing for drives.
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_file_swap.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_update.h"
#include "airportdb/frm_arpt_db_form.h"
#include "airportdb/frm_db_update_form.h"
#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/as_unprivileged_user.h"
#include "support/loopback_http_server.h"
#include "support/proxy_environment.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "support/turkish_locale.h"

namespace {

const std::string DemoSet = std::string(VARKEL_PROGRAM_DIR) + "/update-demo";

std::string Read(const std::string& path) {
    return ReadWholeFile(path).value_or("<missing>");
}
void Write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(WriteFileAtomic(path, bytes)) << path;
}

// A program folder with the shipped demo database, installed version 7, and the loopback server set.
class DbUpdateDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        AppState.AppFolder = folder.Path();
        for (const char* name : {AirportDbFileName, RunwayDbFileName})
            Write(folder.File(name), Read(std::string(VARKEL_PROGRAM_DIR) + "/" + name));
        // Installed, so with its integrity record: a database that cannot be read is offered again.
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
        Write(folder.File(DbFiles::Version), "7\r\n");
        Write(folder.File(DbFiles::Setting), "\"" + server.Address() + "\"\r\n");
        ui::Services().Http = &http;
        // Twice the program's own, so that no answer that moves (a body of 32 MiB among them) is taken
        // for a stall on a loaded machine; the tests of servers that stop sending shorten it.
        http.Limits.StallSeconds = 60;
        newAirports = Read(DemoSet + "/podatci/Osam87.ini");
        newRunways = Read(DemoSet + "/podatci/Sesta87.ini");
        server.Answers[DbFiles::ServerVersion] = {200, "8\r\n"};
        server.Answers[DbFiles::ServerAirports] = {200, newAirports};
        server.Answers[DbFiles::ServerRunways] = {200, newRunways};
        oldDatabase = Database();
    }
    void TearDown() override {
        if (ui::FormSlot<FrmDbUpdateForm>::IsLoaded()) FrmDbUpdate().Unload();
        ui::DestroyUnloadedForms();
    }

    // The shipped database installed again with its record, and the version file as given (none when
    // nothing).
    void PutBackTheShippedDatabase(const std::optional<std::string>& versionFile) {
        for (const char* name : {AirportDbFileName, RunwayDbFileName})
            Write(folder.File(name), Read(std::string(VARKEL_PROGRAM_DIR) + "/" + name));
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
        std::filesystem::remove(folder.File(DbFiles::Version));
        if (versionFile) Write(folder.File(DbFiles::Version), *versionFile);
    }

    // The three installed files.
    std::string Database() const {
        return Read(folder.File(AirportDbFileName)) + "|" + Read(folder.File(RunwayDbFileName)) + "|" +
               Read(folder.File(DbFiles::Version));
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ui::MsgBoxCall& call : services.MessageBox.Calls)
            texts.push_back(call.Text);
        return texts;
    }
    bool DialogOpen() const { return ui::FormSlot<FrmDbUpdateForm>::IsLoaded(); }
    // A check that finds version 8 newer than 7, leaving Update enabled.
    void CheckFindsNewer() {
        FrmDbUpdate().CmndCheck.Press();
        ASSERT_TRUE(DialogOpen());
        ASSERT_TRUE(FrmDbUpdate().CmndUpdate.Enabled());
        services.MessageBox.Calls.clear();
    }

    TestFolder folder;
    ui::TestServices services;
    ProxyEnvironment environment;
    ui::QtHttp http;
    LoopbackHttpServer server;
    std::string newAirports, newRunways, oldDatabase;
};

TEST_F(DbUpdateDialogTest, CheckOutcomes) {
    struct Case {
        const char* name;
        std::string installed;
        int status;
        std::string body;
        std::string message;
        bool staysOpen;
    } cases[] = {
        {"equal", "8\r\n", 200, "8", "There are no new updates available", false},
        {"lower", "7\r\n", 200, "8\r\n", "A new database is available for update", true},
        {"higher", "9\r\n", 200, "8", "There are no new updates available", false},
        {"page not found", "7\r\n", 200, "<h1>Page Not Found</h1>", "File Not Found!", false},
        {"404", "7\r\n", 404, "missing", "File Not Found!", false},
        {"empty", "7\r\n", 200, "", "Error! Could not establish Internet connection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.MessageBox.Calls.clear();
        Write(folder.File(DbFiles::Version), c.installed);
        server.Answers[DbFiles::ServerVersion] = {c.status, c.body};
        FrmDbUpdate();
        EXPECT_FALSE(FrmDbUpdate().CmndUpdate.Enabled()); // every opening starts disabled
        FrmDbUpdate().CmndCheck.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(DialogOpen(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_TRUE(FrmDbUpdate().CmndUpdate.Enabled());
            EXPECT_EQ(AirportDbState.NewestDbDate, "8");
            FrmDbUpdate().CmndCancel.Press();
        }
        ui::DestroyUnloadedForms();
    }
}

// The server's version answer with blanks, line ends or byte-order marks around its number is that number
// everywhere: offered as newer than 7 (or named in the question when no version is installed), shown,
// installed as "8" CR LF, and a second Check finds nothing new. An answer that is no version is no answer.
TEST_F(DbUpdateDialogTest, AVersionAnswerIsItsNumberWhateverStandsAroundIt) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string versions[] = {" 8",    "8 ",      "\t8\t",   "\r8",
                                    "8\r",   "\n8",     "8\n",     "\r\n8",
                                    "8\r\n", bom + "8", "8" + bom, "\r\n" + bom + " 8\t\r\n\r\n"};
    for (const std::string& answer : versions) {
        for (const bool installed : {true, false}) {
            SCOPED_TRACE("\"" + answer + (installed ? "\" over version 7" : "\" over no version"));
            PutBackTheShippedDatabase(installed ? std::optional<std::string>("7\r\n") : std::nullopt);
            server.Answers[DbFiles::ServerVersion] = {200, answer};
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {ui::MsgBoxResult::Yes};
            FrmDbUpdate().CmndCheck.Press();
            ASSERT_TRUE(DialogOpen());
            EXPECT_EQ(AirportDbState.NewestDbDate, "8");
            if (installed) {
                EXPECT_EQ(Messages(), std::vector<std::string>{"A new database is available for update"});
                FrmDbUpdate().CmndUpdate.Press();
                EXPECT_EQ(Messages(), (std::vector<std::string>{"A new database is available for update",
                                                                "Your Database has been updated!"}));
            } else {
                EXPECT_EQ(Messages(), (std::vector<std::string>{NoVersionQuestion({"8"}),
                                                                "Your Database has been updated!"}));
            }
            EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
            EXPECT_EQ(Read(folder.File(AirportDbFileName)), newAirports + "\r\n");
            FrmDbUpdate().CmndCancel.Press();
            ui::DestroyUnloadedForms();

            services.MessageBox.Calls.clear();
            services.MessageBox.Answers.clear();
            FrmDbUpdate().CmndCheck.Press();
            EXPECT_EQ(Messages(), std::vector<std::string>{"There are no new updates available"});
            EXPECT_FALSE(DialogOpen());
            ui::DestroyUnloadedForms();
        }
    }
    const std::string noVersions[] = {"abc",   "8abc", "8 9",  "8\r\n9",       "-8",
                                      "8.1.2", bom,    "\r\n", "8" + bom + "9"};
    for (const std::string& answer : noVersions) {
        SCOPED_TRACE("\"" + answer + "\"");
        PutBackTheShippedDatabase("7\r\n");
        const std::string before = Database();
        server.Answers[DbFiles::ServerVersion] = {200, answer};
        services.MessageBox.Calls.clear();
        FrmDbUpdate().CmndCheck.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error! Could not establish Internet connection"});
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(AirportDbState.NewestDbDate, "0");
        EXPECT_EQ(Database(), before);
        ui::DestroyUnloadedForms();
    }
}

TEST_F(DbUpdateDialogTest, NoServerIsNoConnection) {
    Write(folder.File(DbFiles::Setting), "\"http://127.0.0.1:1\"\r\n");
    FrmDbUpdate().CmndCheck.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error! Could not establish Internet connection"});
    EXPECT_FALSE(DialogOpen());
}

TEST_F(DbUpdateDialogTest, ASuccessfulUpdateWritesTheBodiesAndTheVersionLast) {
    server.Answers[DbFiles::ServerVersion] = {200, "8\r\n"};
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), newAirports + "\r\n");
    EXPECT_EQ(Read(folder.File(RunwayDbFileName)), newRunways + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
    const std::vector<std::string>& operations = services.FileSystem.Operations;
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ(operations.back(), "delete " + std::string(DbFiles::Version) + ".old");
    EXPECT_NE(std::find(operations.begin(), operations.end(), "rename DBdatumc.txt.new DBdatumc.txt"),
              operations.end());
    // The lookup's next search reads the new files.
    ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "DEMO0"), DbSearchStatus::Done);
    EXPECT_FALSE(AirportDbState.AirportNotFound);
    EXPECT_EQ(AirportDbState.RunwayCount, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()) == false);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().extension() == ".new" || entry.path().extension() == ".old", false)
            << entry.path();
}

TEST_F(DbUpdateDialogTest, AFailedUpdateLeavesTheOldDatabase) {
    struct Case {
        const char* name;
        std::string path;
        int status;
        std::string body;
        std::string message;
    } cases[] = {
        {"airports page not found", DbFiles::ServerAirports, 200, "Page Not Found", "File Not Found!"},
        {"airports 404", DbFiles::ServerAirports, 404, "", "File Not Found!"},
        {"runways page not found", DbFiles::ServerRunways, 200, "x Page Not Found x", "File Not Found!"},
        {"runways 404", DbFiles::ServerRunways, 404, "", "File Not Found!"},
        {"html as airports", DbFiles::ServerAirports, 200, "<html><body>Welcome, a, b, c</body></html>",
         DamagedOnServerText(server.Address() + DbFiles::ServerAirports)},
        {"runways as airports", DbFiles::ServerAirports, 200, newRunways,
         DamagedOnServerText(server.Address() + DbFiles::ServerAirports)},
        {"empty runways", DbFiles::ServerRunways, 200, "", "Error! Could not establish internet connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answers[DbFiles::ServerAirports] = {200, newAirports};
        server.Answers[DbFiles::ServerRunways] = {200, newRunways};
        server.Answers[c.path] = {c.status, c.body};
        CheckFindsNewer();
        FrmDbUpdate().CmndUpdate.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
        EXPECT_EQ(Database(), oldDatabase);
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(DbUpdateDialogTest, AFailedRenamePutsTheOldDatabaseBack) {
    services.FileSystem.RenameFailures[std::string(DbFiles::Version) + ".new"] = FileOutcome::Other;
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error! The database could not be installed.\r\n" +
                                                   folder.File(DbFiles::Version) +
                                                   " could not be written (write error).\r\n"
                                                   "The database was not changed."});
    EXPECT_EQ(Database(), oldDatabase);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

// The folder holds nothing but what it held before: no ".new", ".old" or swap marker.
void ExpectNoLeftovers(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(entry.path().extension(), ".new") << name;
        EXPECT_NE(entry.path().extension(), ".old") << name;
        EXPECT_NE(name, DbFiles::SwapMarker);
    }
}

// Cancel, the dialog's close button and an end request stop a fetch from a server that sends 10 bytes a
// second, at once, whether it checks or updates: the fetch ends some hundredths of a second after the
// request, where the shortest answer would take 7 s (the bound of 5 s leaves room for a busy machine);
// nothing is installed, and a click elsewhere meanwhile does nothing.
TEST_F(DbUpdateDialogTest, CancelACloseOrAnEndStopsAFetchAndInstallsNothing) {
    using Clock = std::chrono::steady_clock;
    enum class Way { Cancel, Close, End, EventLoopLeft };
    struct Case {
        const char* name;
        Way way;
    };
    const Case ways[] = {{"Cancel clicked", Way::Cancel},
                         {"the dialog's close button", Way::Close},
                         {"an end request", Way::End},
                         {"the event loop left", Way::EventLoopLeft}};
    for (const bool update : {false, true}) {
        for (const Case& c : ways) {
            SCOPED_TRACE(std::string(update ? "update, " : "check, ") + c.name);
            server.Answers[DbFiles::ServerVersion] = {200, "8\r\n"};
            server.Answers[DbFiles::ServerAirports] = {200, newAirports};
            if (update) CheckFindsNewer();
            LoopbackHttpServer::Answer slow = update ? LoopbackHttpServer::Answer{200, newAirports}
                                                     : LoopbackHttpServer::Answer{200, "8\r\n"};
            slow.PaceBytes = 1;
            slow.PaceMilliseconds = 100;
            server.Answers[update ? DbFiles::ServerAirports : DbFiles::ServerVersion] = slow;
            services.MessageBox.Calls.clear();
            services.ProgramEnd.EndCalls = 0;

            FrmDbUpdateForm& dialog = FrmDbUpdate();
            dialog.Show();
            Clock::time_point asked{};
            bool fetching = false;
            QTimer::singleShot(400, [&] {
                fetching = dialog.Fetching();
                // Input for anything but Cancel is ignored while the fetch runs.
                QTest::mouseClick(dialog.CmndFromCD.Widget(), Qt::LeftButton);
                asked = Clock::now();
                switch (c.way) {
                case Way::Cancel:
                    QTest::mouseClick(dialog.CmndCancel.Widget(), Qt::LeftButton);
                    break;
                case Way::Close:
                    dialog.RequestClose();
                    break;
                case Way::End:
                    ui::EndProgram();
                    break;
                case Way::EventLoopLeft:
                    // As the program's end leaves every event loop, the fetch's own among them.
                    QCoreApplication::exit(0);
                    break;
                }
            });
            (update ? dialog.CmndUpdate : dialog.CmndCheck).Press();
            const Clock::duration took = Clock::now() - asked;
            if (c.way == Way::EventLoopLeft) {
                // The test has no main loop to leave: one run of it clears the end for the next cases.
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                QCoreApplication::exec();
            }

            EXPECT_TRUE(fetching);
            EXPECT_LT(took, std::chrono::seconds(5));
            EXPECT_EQ(Database(), oldDatabase);
            ExpectNoLeftovers(folder.Path());
            const bool byUser = c.way == Way::Cancel || c.way == Way::Close;
            EXPECT_EQ(Messages(),
                      byUser ? std::vector<std::string>{UpdateCancelledText} : std::vector<std::string>{});
            EXPECT_EQ(DialogOpen(), !byUser);
            EXPECT_EQ(services.ProgramEnd.EndCalls, c.way == Way::End ? 1 : 0);
            if (DialogOpen()) {
                EXPECT_FALSE(FrmDbUpdate().Busy());
                EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
                FrmDbUpdate().Unload();
            }
            ui::DestroyUnloadedForms();
        }
    }
    // A later update from a sound server is installed.
    server.Answers[DbFiles::ServerAirports] = {200, newAirports};
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
}

// A message box's own event loop runs other events: a Cancel click waiting there closes the dialog while
// the handler that showed the box is still running. The dialog stays until that handler has returned, and
// is freed after it.
TEST_F(DbUpdateDialogTest, ADialogClosedInItsHandlersMessageBoxOutlivesTheHandler) {
    struct Case {
        const char* name;
        bool update;
        int status;
        std::string message;
    } cases[] = {
        {"check, not found", false, 404, "File Not Found!"},
        {"check, newer database", false, 200, "A new database is available for update"},
        {"update, not found", true, 404, "File Not Found!"},
    };
    services.MessageBox.RunEventsWhileShown = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.MessageBox.Calls.clear();
        server.Answers[DbFiles::ServerVersion] = {200, "8\r\n"};
        if (c.update) CheckFindsNewer();
        server.Answers[c.update ? DbFiles::ServerAirports : DbFiles::ServerVersion] = {c.status, "8\r\n"};
        FrmDbUpdateForm& dialog = FrmDbUpdate();
        dialog.Show();
        const QPointer<QMainWindow> window(dialog.Window());
        bool handlerRunning = true;
        bool freedInHandler = false;
        QObject watcher;
        QObject::connect(window, &QObject::destroyed, &watcher, [&] { freedInHandler = handlerRunning; });
        services.MessageBox.WhileShown = [&dialog](const ui::MsgBoxCall&) {
            QTimer::singleShot(0, [&dialog] { dialog.CmndCancel.Press(); });
        };
        (c.update ? dialog.CmndUpdate : dialog.CmndCheck).Press();
        handlerRunning = false;
        services.MessageBox.WhileShown = nullptr;
        EXPECT_FALSE(freedInHandler);
        EXPECT_TRUE(window);
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        EXPECT_FALSE(window);
    }
}

// The program's end during a check: a quit (which closes every window) stops the fetch as ui::EndProgram
// does, with no message of a cancel, and the dialog goes with the program.
TEST_F(DbUpdateDialogTest, AQuitDuringACheckEndsItAsTheProgramsEndDoes) {
    LoopbackHttpServer::Answer slow{200, "8\r\n"};
    slow.PaceBytes = 1;
    slow.PaceMilliseconds = 20;
    server.Answers[DbFiles::ServerVersion] = slow;
    FrmDbUpdateForm& dialog = FrmDbUpdate();
    dialog.Show();
    bool fetching = false;
    QTimer::singleShot(0, [&dialog] { dialog.CmndCheck.Press(); });
    QTimer::singleShot(400, [&] {
        fetching = dialog.Fetching();
        QCoreApplication::quit();
    });
    // A quit that the program refused would leave the loop running.
    QTimer refused;
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    refused.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(fetching);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Database(), oldDatabase);
    ExpectNoLeftovers(folder.Path());
}

// A server that misbehaves as real networks do: each answer leaves the installed database and version
// byte for byte as they were, and a later check with a sound server offers the update again.
TEST_F(DbUpdateDialogTest, AnAnswerCutShortRedirectedOrOddInstallsNothing) {
    LoopbackHttpServer other; // another port on this computer: not the update server
    const std::string oneAirport = newAirports.substr(0, newAirports.find('\n') + 1);
    other.Answers[DbFiles::ServerAirports] = {200, oneAirport};
    other.Answers[DbFiles::ServerVersion] = {200, "9\r\n"};
    // Half the file, cut inside a record.
    const size_t half = newAirports.find('\n', newAirports.size() / 2) + 10;
    const std::string cut = newAirports.substr(0, half);
    const std::string length = std::to_string(newAirports.size());
    auto chunk = [](const std::string& bytes) {
        char size[32];
        std::snprintf(size, sizeof size, "%zx", bytes.size());
        return std::string(size) + "\r\n" + bytes + "\r\n";
    };
    auto redirect = [&](const char* path) {
        return "HTTP/1.1 302 Found\r\nLocation: " + other.Address() + path +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    struct Case {
        const char* name;
        std::string path;
        LoopbackHttpServer::Answer answer;
        std::string message;
    } cases[] = {
        {"a full length announced, half sent",
         DbFiles::ServerAirports,
         {200, "", "HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\nConnection: close\r\n\r\n" + cut},
         "Error! Could not establish internet connection"},
        {"the runway file cut short",
         DbFiles::ServerRunways,
         {200, "",
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(newRunways.size()) +
              "\r\nConnection: close\r\n\r\n" + newRunways.substr(0, newRunways.size() / 2)},
         "Error! Could not establish internet connection"},
        {"chunks without the last chunk",
         DbFiles::ServerAirports,
         {200, "", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(newAirports)},
         "Error! Could not establish internet connection"},
        {"no length, closed inside a record",
         DbFiles::ServerAirports,
         {200, "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + cut},
         "Error! Could not establish internet connection"},
        {"a redirect to another port",
         DbFiles::ServerAirports,
         {200, "", redirect(DbFiles::ServerAirports)},
         "Error! Could not establish internet connection"},
        {"a version answer of 20 MB",
         DbFiles::ServerVersion,
         {200, std::string(20 * 1024 * 1024, '9')},
         "Error! Could not establish Internet connection"},
        {"a version padded to 20 MB with blanks and line ends",
         DbFiles::ServerVersion,
         {200, "8" + std::string(10 * 1024 * 1024, ' ') + std::string(10 * 1024 * 1024, '\n')},
         "Error! Could not establish Internet connection"},
        {"a version answer announced over the cap",
         DbFiles::ServerVersion,
         {200, "", "HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\nConnection: close\r\n\r\n9999"},
         "Error! Could not establish Internet connection"},
        {"a version answer over the cap without a length",
         DbFiles::ServerVersion,
         {200, "",
          "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
              std::string(static_cast<size_t>(ui::HttpBodyCap) + 1, '9')},
         "Error! Could not establish Internet connection"},
        {"an airport file announced over the cap",
         DbFiles::ServerAirports,
         {200, "", "HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\nConnection: close\r\n\r\n" + cut},
         "Error! Could not establish internet connection"},
        {"a version followed by a page",
         DbFiles::ServerVersion,
         {200, "2024 <html><body>Welcome</body></html>\r\n"},
         "Error! Could not establish Internet connection"},
        {"a version redirected to another port",
         DbFiles::ServerVersion,
         {200, "", redirect(DbFiles::ServerVersion)},
         "Error! Could not establish Internet connection"},
    };
    const std::map<std::string, LoopbackHttpServer::Answer> sound = server.Answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answers = sound;
        services.MessageBox.Calls.clear();
        const bool versionCase = c.path == DbFiles::ServerVersion;
        if (!versionCase) CheckFindsNewer();
        server.Answers[c.path] = c.answer;
        if (versionCase) {
            FrmDbUpdate().CmndCheck.Press();
            EXPECT_FALSE(DialogOpen());
            EXPECT_EQ(AirportDbState.NewestDbDate, "0");
        } else {
            FrmDbUpdate().CmndUpdate.Press();
            EXPECT_TRUE(DialogOpen());
            FrmDbUpdate().CmndCancel.Press();
        }
        ui::DestroyUnloadedForms();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
        EXPECT_TRUE(other.Requested.empty());

        // The sound server's update is offered again.
        server.Answers = sound;
        services.MessageBox.Calls.clear();
        FrmDbUpdate().CmndCheck.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{"A new database is available for update"});
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// A redirect within the update server itself (same scheme, host and port) is followed.
TEST_F(DbUpdateDialogTest, ARedirectWithinTheUpdateServerIsFollowed) {
    server.Answers["/mirror/Osam87.ini"] = {200, newAirports};
    server.Answers[DbFiles::ServerAirports] = {200, "",
                                               "HTTP/1.1 301 Moved\r\nLocation: " + server.Address() +
                                                   "/mirror/Osam87.ini\r\nContent-Length: 0\r\n"
                                                   "Connection: close\r\n\r\n"};
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), newAirports + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
    ExpectNoLeftovers(folder.Path());
}

// A server that writes its header names and its own name in capitals, on a Turkish desktop where the C
// library lowers no "I": the chunked airports and the runways with their length install, and a redirect to
// the same server, named in capitals, is followed.
TEST_F(DbUpdateDialogTest, HeaderNamesAndHostsInCapitalsInstallUnderATurkishDesktop) {
    TurkishLocale turkish;
    if (!turkish.Use()) GTEST_SKIP() << "no Turkish locale here; scripts/test makes it";
    // "*.localhost" is this computer to libcurl, without asking a name server.
    const std::string named = "http://airdata.localhost:" + std::to_string(server.Port());
    const std::string capitals = "HTTP://AIRDATA.LOCALHOST:" + std::to_string(server.Port());
    Write(folder.File(DbFiles::Setting), "\"" + named + "\"\r\n");
    char size[32];
    std::snprintf(size, sizeof size, "%zx", newAirports.size());
    server.Answers["/mirror/Osam87.ini"] = {
        200, "",
        "HTTP/1.1 200 OK\r\nTRANSFER-ENCODING: CHUNKED\r\nCONNECTION: CLOSE\r\n\r\n" + std::string(size) +
            "\r\n" + newAirports + "\r\n0\r\n\r\n"};
    server.Answers[DbFiles::ServerAirports] = {200, "",
                                               "HTTP/1.1 301 Moved\r\nLOCATION: " + capitals +
                                                   "/mirror/Osam87.ini\r\nCONTENT-LENGTH: 0\r\n\r\n"};
    server.Answers[DbFiles::ServerRunways] = {
        200, "",
        "HTTP/1.1 200 OK\r\nCONTENT-LENGTH: " + std::to_string(newRunways.size()) +
            "\r\nCONNECTION: CLOSE\r\n\r\n" + newRunways};
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), newAirports + "\r\n");
    EXPECT_EQ(Read(folder.File(RunwayDbFileName)), newRunways + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
    EXPECT_NE(std::find(server.Requested.begin(), server.Requested.end(), "/mirror/Osam87.ini"),
              server.Requested.end());
}

// A slow link (2 MB at 50 KB/s, about 40 s) that keeps moving: the update completes and is installed,
// with the limits the program uses.
TEST_F(DbUpdateDialogTest, ASlowDownloadThatKeepsMovingIsInstalled) {
    http.Limits = ui::HttpTransferLimits{};
    std::string airports = newAirports;
    while (airports.size() < 2 * 1024 * 1024)
        airports += newAirports;
    LoopbackHttpServer::Answer slow{200, airports};
    slow.PaceBytes = 5 * 1024;
    slow.PaceMilliseconds = 100;
    server.Answers[DbFiles::ServerAirports] = slow;
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_TRUE(Read(folder.File(AirportDbFileName)) == airports + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
    ExpectNoLeftovers(folder.Path());
}

// A server that stops sending in the middle of a file, the connection left open: the update fails once
// nothing has arrived for the stall time, and nothing is installed.
TEST_F(DbUpdateDialogTest, AServerThatStopsSendingFailsAfterTheStallTime) {
    http.Limits.StallSeconds = 2;
    for (const std::string& path :
         {std::string(DbFiles::ServerAirports), std::string(DbFiles::ServerRunways)}) {
        SCOPED_TRACE(path);
        const std::string& file = path == DbFiles::ServerAirports ? newAirports : newRunways;
        server.Answers[DbFiles::ServerAirports] = {200, newAirports};
        server.Answers[DbFiles::ServerRunways] = {200, newRunways};
        server.Answers[path] = {200, "",
                                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file.size()) +
                                    "\r\n\r\n" + file.substr(0, file.size() / 2),
                                true};
        CheckFindsNewer();
        FrmDbUpdate().CmndUpdate.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error! Could not establish internet connection"});
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// A database file answered without a length and without chunks cannot be told from one cut at a record's
// end, so it is refused however it ends: closed or reset, whole, at a line end or inside a record. The
// short version answer may still end with the close.
TEST_F(DbUpdateDialogTest, ADatabaseFileWithoutLengthOrChunksIsRefused) {
    const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    server.Answers[DbFiles::ServerVersion] = {200, "", head + "8\r\n"};
    for (const std::string& path :
         {std::string(DbFiles::ServerAirports), std::string(DbFiles::ServerRunways)}) {
        const std::string& file = path == DbFiles::ServerAirports ? newAirports : newRunways;
        const size_t lineEnd = file.find('\n', file.size() / 2) + 1;
        const std::pair<const char*, std::string> bodies[] = {
            {"whole", file},
            {"at a line end", file.substr(0, lineEnd)},
            {"inside a record", file.substr(0, lineEnd + 10)}};
        for (const auto& [where, body] : bodies) {
            for (const bool reset : {false, true}) {
                SCOPED_TRACE(path + ", " + where + (reset ? ", reset" : ", closed"));
                server.Answers[DbFiles::ServerAirports] = {200, newAirports};
                server.Answers[DbFiles::ServerRunways] = {200, newRunways};
                server.Answers[path] = {200, "", head + body, false, reset};
                CheckFindsNewer();
                FrmDbUpdate().CmndUpdate.Press();
                EXPECT_EQ(Messages(),
                          std::vector<std::string>{"Error! Could not establish internet connection"});
                EXPECT_EQ(Database(), oldDatabase);
                ExpectNoLeftovers(folder.Path());
                FrmDbUpdate().CmndCancel.Press();
                ui::DestroyUnloadedForms();
            }
        }
    }
}

// With http_proxy naming a proxy, Check and Update ask it for the update server's files (an absolute
// address in the request line) and never connect to the server themselves.
TEST_F(DbUpdateDialogTest, ChecksAndUpdatesGoThroughTheProxy) {
    LoopbackHttpServer proxy;
    for (const char* path : {DbFiles::ServerVersion, DbFiles::ServerAirports, DbFiles::ServerRunways})
        proxy.Answers[server.Address() + path] = server.Answers[path];
    environment.Set("http_proxy", proxy.Address());
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), newAirports + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "8\r\n");
    // The check's version answer, then Update's: the version, both files, the version again.
    const std::vector<std::string> expected = {
        server.Address() + DbFiles::ServerVersion, server.Address() + DbFiles::ServerVersion,
        server.Address() + DbFiles::ServerAirports, server.Address() + DbFiles::ServerRunways,
        server.Address() + DbFiles::ServerVersion};
    EXPECT_EQ(proxy.Requested, expected);
    ASSERT_FALSE(proxy.RequestTexts.empty());
    EXPECT_EQ(proxy.RequestTexts[0].substr(0, proxy.RequestTexts[0].find("\r\n")),
              "GET " + expected[0] + " HTTP/1.1");
    EXPECT_TRUE(server.Requested.empty());
}

// The server's database changes from version 8 to 9 after the check that found 8: between the check and
// Update, while Update fetches the files (after its first version answer) or after the files (before its
// second). Nothing is installed, the pilot is told, Update is disabled, and a new check offers and installs
// version 9 with its own files. A version answer that fails in Update fails as the files' fetches do.
TEST_F(DbUpdateDialogTest, AServerThatChangesItsVersionDuringAnUpdateInstallsNothing) {
    // Version 9's files hold one airport more than version 8's.
    const std::string airports9 =
        newAirports + ScrambleDbText("0,D9001,NINE9," + std::string(20, ',') + "\r\n");
    const std::string runways9 = newRunways;
    const std::map<std::string, LoopbackHttpServer::Answer> version8 = server.Answers;
    std::map<std::string, LoopbackHttpServer::Answer> version9 = version8;
    version9[DbFiles::ServerVersion] = {200, "9\r\n"};
    version9[DbFiles::ServerAirports] = {200, airports9};
    version9[DbFiles::ServerRunways] = {200, runways9};
    struct Case {
        const char* name;
        // Update's request before which the server's answers change, and to what; the first is its first
        // version answer, the fourth its last.
        int changedBefore;
        std::map<std::string, LoopbackHttpServer::Answer> answers;
        std::string message;
        bool updateStaysEnabled;
    } cases[] = {
        {"between the check and Update", 1, version9, ServerChangedText, false},
        {"after Update's first version answer", 2, version9, ServerChangedText, false},
        {"between the files and the last version answer", 4, version9, ServerChangedText, false},
        {"a version answer of an older version",
         4,
         {{DbFiles::ServerVersion, {200, "7\r\n"}}},
         ServerChangedText,
         false},
        {"the last version answer not found",
         4,
         {{DbFiles::ServerVersion, {200, "Page Not Found"}}},
         "File Not Found!",
         true},
        {"the first version answer 404", 1, {{DbFiles::ServerVersion, {404, ""}}}, "File Not Found!", true},
        {"the last version answer empty",
         4,
         {{DbFiles::ServerVersion, {200, ""}}},
         "Error! Could not establish internet connection",
         true},
        {"the last version answer a page",
         4,
         {{DbFiles::ServerVersion, {200, "<html>8</html>"}}},
         "Error! Could not establish internet connection",
         true},
    };
    const std::string before = Database() + "|" + Read(folder.File(DbFiles::Integrity));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answers = version8;
        CheckFindsNewer();
        server.Requested.clear();
        server.BeforeAnswer = [&](const std::string&) {
            if (static_cast<int>(server.Requested.size()) != c.changedBefore) return;
            for (const auto& [path, answer] : c.answers)
                server.Answers[path] = answer;
        };
        FrmDbUpdate().CmndUpdate.Press();
        server.BeforeAnswer = nullptr;
        // A first version answer that is not the checked one stops Update before the files are fetched.
        EXPECT_EQ(server.Requested.size(), c.changedBefore == 1 ? 1u : 4u);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
        EXPECT_EQ(FrmDbUpdate().CmndUpdate.Enabled(), c.updateStaysEnabled);
        EXPECT_EQ(Database() + "|" + Read(folder.File(DbFiles::Integrity)), before);
        ExpectNoLeftovers(folder.Path());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }

    // The same dialog checks again after the change and installs version 9 with its files.
    services.MessageBox.Calls.clear();
    server.Answers = version8;
    CheckFindsNewer();
    server.Answers = version9;
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{ServerChangedText});
    services.MessageBox.Calls.clear();
    FrmDbUpdate().CmndCheck.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"A new database is available for update"});
    services.MessageBox.Calls.clear();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), airports9 + "\r\n");
    EXPECT_EQ(Read(folder.File(RunwayDbFileName)), runways9 + "\r\n");
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "9\r\n");
    EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
    ExpectNoLeftovers(folder.Path());
    ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "NINE9"), DbSearchStatus::Done);
    EXPECT_FALSE(AirportDbState.AirportNotFound);
}

class CdImportTest : public DbUpdateDialogTest {
  protected:
    void SetUp() override {
        DbUpdateDialogTest::SetUp();
        Write(folder.File(DbFiles::Version), "1\r\n"); // as shipped; the CD holds version 2
        oldDatabase = Database();
        std::filesystem::create_directories(folder.File("driveD"));
        std::filesystem::create_directories(folder.File("cd"));
        for (const char* name : {DbFiles::CdVersion, DbFiles::CdAirports, DbFiles::CdRunways})
            Write(folder.File("cd/") + name, Read(DemoSet + "/cd/" + name));
        // D stands for an empty drive, E holds the CD.
        Write(folder.File(DbFiles::Setting), "\"" + server.Address() + "\"\r\n\"" + folder.File("driveD") +
                                                 "\"\r\n\"" + folder.File("cd") + "\"\r\n");
    }
};

TEST_F(CdImportTest, TheFirstDriveWithTheVersionFileIsTheCd) {
    FrmDbUpdate().CmndFromCD.Press();
    EXPECT_EQ(services.Drives.Asked, "DE");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A new database is available for update",
                                                    "Your Database has been updated!"}));
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
    EXPECT_EQ(Read(folder.File(AirportDbFileName)), Read(folder.File("cd/Osam87.ini")));
    EXPECT_EQ(Read(folder.File(RunwayDbFileName)), Read(folder.File("cd/Sesta87.ini")));
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), Read(folder.File("cd/DBdatumCD.txt")));
    // The files' integrity record comes with them, and the version file takes its place last; the
    // installed database reads.
    std::vector<std::string> placed;
    for (const std::string& operation : services.FileSystem.Operations)
        if (operation.find(".new ") != std::string::npos) placed.push_back(operation);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[2], "rename DbIntegrity.txt.new DbIntegrity.txt");
    EXPECT_EQ(placed.back(), "rename DBdatumc.txt.new DBdatumc.txt");
    EXPECT_EQ(SearchAirportDbFolder(folder.Path(), "DEMO0"), DbSearchStatus::Done);
    EXPECT_FALSE(AirportDbState.AirportNotFound);
}

TEST_F(CdImportTest, NoCdAnywhereAsksEveryDriveButC) {
    Write(folder.File(DbFiles::Setting),
          "\"" + server.Address() + "\"\r\n\"" + folder.File("driveD") + "\"\r\n");
    FrmDbUpdate().CmndFromCD.Press();
    EXPECT_EQ(services.Drives.Asked, "DEFGHIJKLMBA");
    EXPECT_EQ(Messages(), std::vector<std::string>{"CD Not Found!"});
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
}

TEST_F(CdImportTest, ACdThatIsNotNewerClosesTheDialog) {
    Write(folder.File(DbFiles::Version), "2\r\n");
    FrmDbUpdate().CmndFromCD.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"There are no new updates available on this CD"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "2\r\n");
}

TEST_F(CdImportTest, FailuresByKindLeaveTheDatabaseUnchanged) {
    const std::string access = "Path or File Access Error!\r\nYour drive may be set to Read Only!";
    struct Case {
        const char* name;
        std::function<void(ui::FileSystemDouble&)> arrange;
        std::string message; // "" for none
    } cases[] = {
        {"missing airport file",
         [&](ui::FileSystemDouble&) { std::filesystem::remove(folder.File("cd/Osam87.ini")); },
         "File Not Found!"},
        {"i/o error", [](ui::FileSystemDouble& fs) { fs.ReadFailures["Sesta87.ini"] = FileOutcome::IoError; },
         "Device I/O Error!"},
        {"source access error",
         [](ui::FileSystemDouble& fs) { fs.ReadFailures["Osam87.ini"] = FileOutcome::AccessError; }, access},
        {"target cannot be written",
         [](ui::FileSystemDouble& fs) { fs.WriteFailures["Dvbhp2.hlp.new"] = FileOutcome::AccessError; },
         "Path or File Access Error!\r\n" + folder.File(RunwayDbFileName) +
             " could not be written (permission denied).\r\nThe database was not changed."},
        {"other failure",
         [](ui::FileSystemDouble& fs) { fs.ReadFailures["Osam87.ini"] = FileOutcome::Other; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.MessageBox.Calls.clear();
        services.FileSystem.ReadFailures.clear();
        services.FileSystem.WriteFailures.clear();
        Write(folder.File("cd/Osam87.ini"), Read(DemoSet + "/cd/Osam87.ini"));
        c.arrange(services.FileSystem);
        FrmDbUpdate().CmndFromCD.Press();
        std::vector<std::string> expected = {"A new database is available for update"};
        if (!c.message.empty()) expected.push_back(c.message);
        EXPECT_EQ(Messages(), expected);
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
        EXPECT_EQ(Database(), oldDatabase);
    }
}

// A file with a CR in place of one byte: in an airport record, in a runway record, inside a key. A CR is a
// line end only right before an LF; anywhere else the search would drop it (7820 read as 720).
struct CrCase {
    const char* name;
    bool inRunways;
    std::string plain; // where the CR goes: the first place of this text, at the offset
    size_t offset;
};
const CrCase CrCases[] = {
    {"the 8 of DEMO1's elevation 7820", false, ",7820,", 2},
    {"a 0 of DEMO1's runway length 8000", true, "D0001,8000,", 7},
    {"inside DEMO1's identifier", false, ",DEMO1,", 3},
    {"inside DEMO1's key", false, ",D0001,", 2},
    {"inside the key of DEMO1's runway", true, "D0001,8000,", 3},
    {"the last comma, before a line's CR LF", true, ",8000,\r\n", 5},
};
std::string WithCr(const std::string& stored, const CrCase& c) {
    std::string changed = stored;
    const size_t at = changed.find(ScrambleDbText(c.plain));
    EXPECT_NE(at, std::string::npos) << c.plain;
    if (at == std::string::npos) return changed;
    changed[at + c.offset] = '\r';
    return changed;
}

TEST_F(DbUpdateDialogTest, AServerFileWithACrInsideALineInstallsNothing) {
    const std::string oldRecord = Read(folder.File(DbFiles::Integrity)); // "<missing>" when there is none
    for (const CrCase& c : CrCases) {
        SCOPED_TRACE(c.name);
        server.Answers[DbFiles::ServerAirports] = {200, c.inRunways ? newAirports : WithCr(newAirports, c)};
        server.Answers[DbFiles::ServerRunways] = {200, c.inRunways ? WithCr(newRunways, c) : newRunways};
        CheckFindsNewer();
        FrmDbUpdate().CmndUpdate.Press();
        // As a file with any other byte below the shift.
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{DamagedOnServerText(
                      server.Address() + (c.inRunways ? DbFiles::ServerRunways : DbFiles::ServerAirports))});
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(Database(), oldDatabase);
        EXPECT_EQ(Read(folder.File(DbFiles::Integrity)), oldRecord);
        ExpectNoLeftovers(folder.Path());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
    // The same files whole, their lines ending CR LF, are installed.
    server.Answers[DbFiles::ServerAirports] = {200, newAirports};
    server.Answers[DbFiles::ServerRunways] = {200, newRunways};
    CheckFindsNewer();
    FrmDbUpdate().CmndUpdate.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Database has been updated!"});
    ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "DEMO1"), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[13], "7820");
}

TEST_F(CdImportTest, ACdFileWithACrInsideALineInstallsNothing) {
    // A CD of version 3, as a pilot's may be.
    const std::string oldRecord = Read(folder.File(DbFiles::Integrity)); // "<missing>" when there is none
    Write(folder.File("cd/DBdatumCD.txt"), "3\r\n");
    const std::string airports = Read(folder.File("cd/Osam87.ini")),
                      runways = Read(folder.File("cd/Sesta87.ini"));
    for (const CrCase& c : CrCases) {
        SCOPED_TRACE(c.name);
        services.MessageBox.Calls.clear();
        Write(folder.File("cd/Osam87.ini"), c.inRunways ? airports : WithCr(airports, c));
        Write(folder.File("cd/Sesta87.ini"), c.inRunways ? WithCr(runways, c) : runways);
        FrmDbUpdate().CmndFromCD.Press();
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{
                      "A new database is available for update",
                      DamagedOnCdText(folder.File(c.inRunways ? "cd/Sesta87.ini" : "cd/Osam87.ini"))}));
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
        EXPECT_EQ(Database(), oldDatabase);
        EXPECT_EQ(Read(folder.File(DbFiles::Integrity)), oldRecord);
        ExpectNoLeftovers(folder.Path());
    }
    // Whole again, the CD is installed and DEMO1 reads 7820.
    Write(folder.File("cd/Osam87.ini"), airports);
    Write(folder.File("cd/Sesta87.ini"), runways);
    services.MessageBox.Calls.clear();
    FrmDbUpdate().CmndFromCD.Press();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A new database is available for update",
                                                    "Your Database has been updated!"}));
    EXPECT_EQ(Read(folder.File(DbFiles::Version)), "3\r\n");
    ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "DEMO1"), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[13], "7820");
}

// Only regular files of at most the download cap are read from a CD: a FIFO would block the window for
// good, a link to an endless device would exhaust memory.
TEST_F(CdImportTest, AFifoADeviceOrAHugeFileIsNotFound) {
    const std::string airports = folder.File("cd/Osam87.ini");
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(airports.c_str(), 0600), 0); }},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", airports); }},
        {"larger than the cap",
         [&] {
             Write(airports, "x");
             std::filesystem::resize_file(airports, 33 * 1024 * 1024);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.MessageBox.Calls.clear();
        std::filesystem::remove(airports);
        c.arrange();
        FrmDbUpdate().CmndFromCD.Press();
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"A new database is available for update", "File Not Found!"}));
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
    }
}

// A CD whose version file holds no version, or whose database file is not one (cut inside a record, a
// byte no such file holds, the runway file in the airport file's place): the damaged file is named once
// the label no longer says that an update runs, and nothing is installed.
TEST_F(CdImportTest, ACdWithADamagedFileIsToldAsDamaged) {
    const std::string airports = Read(DemoSet + "/cd/Osam87.ini");
    const std::string runways = Read(DemoSet + "/cd/Sesta87.ini");
    const std::string newer = "A new database is available for update";
    struct Case {
        const char* name;
        std::string file, bytes;
        bool versionRead; // the CD's version was read, and found newer
    } cases[] = {
        {"version abc", "cd/DBdatumCD.txt", "abc\r\n", false},
        {"version 2x", "cd/DBdatumCD.txt", "2x\r\n", false},
        {"version -2", "cd/DBdatumCD.txt", "-2\r\n", false},
        {"airports cut inside a record", "cd/Osam87.ini", airports.substr(0, airports.size() - 5), true},
        {"a tab in the runways", "cd/Sesta87.ini", runways + "\t", true},
        {"runways in the airports' place", "cd/Osam87.ini", runways, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {DbFiles::CdVersion, DbFiles::CdAirports, DbFiles::CdRunways})
            Write(folder.File("cd/") + name, Read(DemoSet + "/cd/" + name));
        Write(folder.File(c.file), c.bytes);
        services.MessageBox.Calls.clear();
        std::vector<std::string> labels;
        services.MessageBox.WhileShown = [&](const ui::MsgBoxCall&) {
            labels.push_back(FrmDbUpdate().Label1.Caption());
        };
        FrmDbUpdate().CmndFromCD.Press();
        services.MessageBox.WhileShown = nullptr;
        std::vector<std::string> expected;
        if (c.versionRead) expected.push_back(newer);
        expected.push_back(DamagedOnCdText(folder.File(c.file)));
        EXPECT_EQ(Messages(), expected);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back(), "");
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
    }
}

// A database at version 2 that cannot be read, its record missing or a byte changed: the update from the
// server and the CD import, each finding version 2, offer it again. Yes installs it and the lookup reads it;
// No, or the box closed without a button, installs nothing and closes the dialog.
TEST_F(CdImportTest, AnUnreadableDatabaseIsOfferedAgainAndInstalledOnYes) {
    const std::string cdAirports = Read(folder.File("cd/Osam87.ini"));
    const std::string cdRunways = Read(folder.File("cd/Sesta87.ini"));
    const std::string cdVersion = Read(folder.File("cd/DBdatumCD.txt"));
    ASSERT_EQ(FirstItem(cdVersion), "2");
    server.Answers[DbFiles::ServerVersion] = {200, "2\r\n"};
    server.Answers[DbFiles::ServerAirports] = {200, cdAirports};
    server.Answers[DbFiles::ServerRunways] = {200, cdRunways};
    const std::string question = "The installed airport database could not be read. Install version 2 again?";
    enum class Damage { RecordMissing, ByteChanged };
    enum class Answer { Yes, No, Closed };
    struct Case {
        Damage damage;
        bool fromCd;
        Answer answer;
    };
    std::vector<Case> cases;
    for (const Damage damage : {Damage::RecordMissing, Damage::ByteChanged})
        for (const bool fromCd : {false, true})
            for (const Answer answer : {Answer::Yes, Answer::No, Answer::Closed})
                cases.push_back({damage, fromCd, answer});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.damage == Damage::RecordMissing ? "record missing, " : "byte changed, ") +
                     (c.fromCd ? "CD, " : "server, ") +
                     (c.answer == Answer::Yes  ? "yes"
                      : c.answer == Answer::No ? "no"
                                               : "closed"));
        // Version 2 installed, then damaged.
        Write(folder.File(AirportDbFileName), cdAirports);
        Write(folder.File(RunwayDbFileName), cdRunways);
        Write(folder.File(DbFiles::Version), cdVersion);
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
        if (c.damage == Damage::RecordMissing) {
            std::filesystem::remove(folder.File(DbIntegrityFileName));
        } else {
            std::string changed = cdAirports;
            const size_t digit = changed.find(static_cast<char>('0' + DbCharShift));
            ASSERT_NE(digit, std::string::npos);
            changed[digit] = static_cast<char>('1' + DbCharShift); // still within the scrambled range
            Write(folder.File(AirportDbFileName), changed);
        }
        ASSERT_NE(SearchAirportDbFolder(folder.Path(), "DEMO0"), DbSearchStatus::Done);
        const std::string damaged = Database() + "|" + Read(folder.File(DbIntegrityFileName));

        services.MessageBox.Calls.clear();
        services.MessageBox.Answers = {c.answer == Answer::Yes  ? ui::MsgBoxResult::Yes
                                       : c.answer == Answer::No ? ui::MsgBoxResult::No
                                                                : ui::MessageBoxDouble::ClosedWithoutButton};
        // Nothing is said of updating while the question waits.
        std::string labelWhileAsked = "<not asked>";
        services.MessageBox.WhileShown = [&](const ui::MsgBoxCall& call) {
            if (call.Text == question) labelWhileAsked = FrmDbUpdate().Label1.Caption();
        };
        (c.fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
        services.MessageBox.WhileShown = nullptr;
        EXPECT_EQ(labelWhileAsked, "");
        ASSERT_FALSE(services.MessageBox.Calls.empty());
        EXPECT_EQ(services.MessageBox.Calls[0].Text, question);
        EXPECT_EQ(services.MessageBox.Calls[0].Style, ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question);
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(Messages(), (std::vector<std::string>{question, "Your Database has been updated!"}));
            EXPECT_TRUE(DialogOpen());
            EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
            // The CD's files byte for byte, the server's as received with a line end.
            const std::string end = c.fromCd ? "" : "\r\n";
            EXPECT_EQ(Read(folder.File(AirportDbFileName)), cdAirports + end);
            EXPECT_EQ(Read(folder.File(RunwayDbFileName)), cdRunways + end);
            EXPECT_EQ(Read(folder.File(DbFiles::Version)), c.fromCd ? cdVersion : "2\r\n");
            ExpectNoLeftovers(folder.Path());
            EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
            FrmDbUpdate().CmndCancel.Press();
            // The lookup reads the database again: DEMO0 is version 2's.
            Form1T();
            AppState.CurrentPage = PageName::Takeoff;
            Form1T().mnuAirportsData.Press();
            ASSERT_TRUE(ui::FormSlot<FrmArptDBForm>::IsLoaded());
            services.MessageBox.Calls.clear();
            FrmArptDB().Text1.SetText("DEMO0");
            FrmArptDB().CmndFind.Press();
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            EXPECT_FALSE(AirportDbState.AirportNotFound);
            EXPECT_NE(FrmArptDB().RTBox1.Text().find("DEMO0"), std::string::npos);
            EXPECT_GT(FrmArptDB().Combo1.ListCount(), 0);
            FrmArptDB().CmndDone.Press();
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{question});
            EXPECT_FALSE(DialogOpen());
            EXPECT_EQ(Database() + "|" + Read(folder.File(DbIntegrityFileName)), damaged);
            ExpectNoLeftovers(folder.Path());
            // Only the version file was asked for: nothing of the database was fetched.
            EXPECT_EQ(std::count(server.Requested.begin(), server.Requested.end(), DbFiles::ServerAirports),
                      0);
        }
        server.Requested.clear();
        ui::DestroyUnloadedForms();
    }
    Form1T().Unload();
    ui::DestroyUnloadedForms();
}

// The pointer while a message box waits for the user: never the busy one.
bool BusyPointerShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

std::string VersionText(double version) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", version);
    return text;
}

// Sequences of Check, the CD import (its files accepted or refused), Update, Cancel and answers to the
// install question, from version 1 that reads, or from the server's version 2 installed with its record
// missing. The server offers version 2. After each, the installed files are those of one source, the
// version file holds that source's version, their record matches, and a Check against a server one version
// above offers it.
TEST_F(CdImportTest, TheVersionFileAlwaysHoldsTheVersionOfTheInstalledFiles) {
    enum class Step { Check, CdAccepted, CdRefused, Update, Cancel };
    enum class Source { Before, Server, Cd };
    const int Yes = ui::MsgBoxResult::Yes, No = ui::MsgBoxResult::No;
    struct Case {
        const char* name;
        bool damaged;
        std::string cdVersion;
        std::vector<Step> steps;
        std::deque<int> answers; // to the install questions, in order
        Source installed;
    };
    using S = Step;
    const Case cases[] = {
        {"check, CD refused, update", false, "5", {S::Check, S::CdRefused, S::Update}, {}, Source::Server},
        {"check, CD accepted, update", false, "5", {S::Check, S::CdAccepted, S::Update}, {}, Source::Cd},
        {"check, older CD accepted, update",
         false,
         "1.5",
         {S::Check, S::CdAccepted, S::Update},
         {},
         Source::Cd},
        {"CD refused, check, update", false, "5", {S::CdRefused, S::Check, S::Update}, {}, Source::Server},
        {"CD accepted, check", false, "5", {S::CdAccepted, S::Check}, {}, Source::Cd},
        {"CD accepted, check, update", false, "2", {S::CdAccepted, S::Check, S::Update}, {}, Source::Cd},
        {"check, cancel, CD refused, update",
         false,
         "5",
         {S::Check, S::Cancel, S::CdRefused, S::Update},
         {},
         Source::Before},
        {"check, update, CD refused", false, "5", {S::Check, S::Update, S::CdRefused}, {}, Source::Server},
        {"check, update, CD accepted", false, "5", {S::Check, S::Update, S::CdAccepted}, {}, Source::Cd},
        {"check, CD refused, cancel, check, update",
         false,
         "5",
         {S::Check, S::CdRefused, S::Cancel, S::Check, S::Update},
         {},
         Source::Server},
        {"check, update, update again", false, "5", {S::Check, S::Update, S::Update}, {}, Source::Server},
        {"unreadable: check, yes", true, "5", {S::Check}, {Yes}, Source::Server},
        {"unreadable: check, no", true, "5", {S::Check}, {No}, Source::Before},
        {"unreadable: CD refused, check, yes", true, "5", {S::CdRefused, S::Check}, {Yes}, Source::Server},
        {"unreadable: CD refused, check, yes, update",
         true,
         "5",
         {S::CdRefused, S::Check, S::Update},
         {Yes},
         Source::Server},
        {"unreadable: check, no, CD of the same version, yes",
         true,
         "2",
         {S::Check, S::CdAccepted},
         {No, Yes},
         Source::Cd},
        {"unreadable: CD of the same version refused after yes, update",
         true,
         "2",
         {S::CdRefused, S::Update},
         {Yes},
         Source::Before},
        {"unreadable: CD refused after yes, check, yes",
         true,
         "2",
         {S::CdRefused, S::Check},
         {Yes, Yes},
         Source::Server},
        {"unreadable: check, yes, CD accepted", true, "5", {S::Check, S::CdAccepted}, {Yes}, Source::Cd},
        {"unreadable: CD accepted, check", true, "5", {S::CdAccepted, S::Check}, {}, Source::Cd},
    };
    const std::string shippedAirports = Read(folder.File(AirportDbFileName));
    const std::string shippedRunways = Read(folder.File(RunwayDbFileName));
    const std::string shippedRecord = Read(folder.File(DbFiles::Integrity));
    // The CD's files differ from the server's by one airport more.
    const std::string cdAirports =
        Read(DemoSet + "/cd/Osam87.ini") + ScrambleDbText("0,CD0001,CDONLY," + std::string(20, ',') + "\r\n");
    const std::string cdRunways = Read(DemoSet + "/cd/Sesta87.ini");
    const std::string refusedRunways = cdRunways.substr(0, cdRunways.size() - 5); // cut inside a record
    server.Answers[DbFiles::ServerVersion] = {200, "2\r\n"};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.damaged) {
            ASSERT_EQ(InstallDatabase(folder.Path(), newAirports + "\r\n", newRunways + "\r\n", "2\r\n"),
                      FileOutcome::Ok);
            std::filesystem::remove(folder.File(DbFiles::Integrity));
        } else {
            Write(folder.File(AirportDbFileName), shippedAirports);
            Write(folder.File(RunwayDbFileName), shippedRunways);
            Write(folder.File(DbFiles::Integrity), shippedRecord);
            Write(folder.File(DbFiles::Version), "1\r\n");
        }
        const std::string before = Database() + "|" + Read(folder.File(DbFiles::Integrity));
        Write(folder.File("cd/DBdatumCD.txt"), c.cdVersion + "\r\n");
        Write(folder.File("cd/Osam87.ini"), cdAirports);
        services.MessageBox.Answers = c.answers;
        bool busyWhileAsked = false;
        services.MessageBox.WhileShown = [&](const ui::MsgBoxCall&) { busyWhileAsked |= BusyPointerShown(); };

        for (const Step step : c.steps) {
            switch (step) {
            case Step::Check:
                FrmDbUpdate().CmndCheck.Press();
                break;
            case Step::CdAccepted:
            case Step::CdRefused:
                Write(folder.File("cd/Sesta87.ini"), step == Step::CdAccepted ? cdRunways : refusedRunways);
                FrmDbUpdate().CmndFromCD.Press();
                break;
            case Step::Update:
                FrmDbUpdate().CmndUpdate.Press(); // nothing while disabled, as for the pilot
                break;
            case Step::Cancel:
                if (DialogOpen()) FrmDbUpdate().CmndCancel.Press();
                break;
            }
            if (!DialogOpen()) ui::DestroyUnloadedForms();
        }
        services.MessageBox.WhileShown = nullptr;
        EXPECT_FALSE(busyWhileAsked);
        EXPECT_TRUE(services.MessageBox.Answers.empty()) << "a question was not asked";
        ExpectNoLeftovers(folder.Path());

        std::string version;
        if (c.installed == Source::Before) {
            EXPECT_EQ(Database() + "|" + Read(folder.File(DbFiles::Integrity)), before);
            version = c.damaged ? "2" : "1";
        } else {
            const bool fromCd = c.installed == Source::Cd;
            EXPECT_EQ(Read(folder.File(AirportDbFileName)), fromCd ? cdAirports : newAirports + "\r\n");
            EXPECT_EQ(Read(folder.File(RunwayDbFileName)), fromCd ? cdRunways : newRunways + "\r\n");
            version = fromCd ? c.cdVersion : "2";
            EXPECT_EQ(Read(folder.File(DbFiles::Version)), fromCd ? c.cdVersion + "\r\n" : "2\r\n");
            EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
        }

        // A server one version above the installed files is offered.
        if (DialogOpen()) FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
        services.MessageBox.Calls.clear();
        services.MessageBox.Answers.clear();
        server.Answers[DbFiles::ServerVersion] = {200, VersionText(LenientNumber(version) + 1)};
        FrmDbUpdate().CmndCheck.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{"A new database is available for update"});
        EXPECT_TRUE(DialogOpen() && FrmDbUpdate().CmndUpdate.Enabled());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
        server.Answers[DbFiles::ServerVersion] = {200, "2\r\n"};
        services.MessageBox.Calls.clear();
    }
}

// A version file that is missing or holds no version (anything but "N" CR LF as an install writes it, an
// older program's form with a second line end among them): Check and the CD import offer what they find,
// with the normal pointer, and never take it for version 0; Yes installs it with its version; No installs
// nothing.
TEST_F(CdImportTest, ADatabaseWithoutAVersionIsOfferedItsSourcesVersion) {
    for (const bool fromCd : {false, true}) {
        for (const std::string& file :
             {std::string("<missing>"), std::string(""), std::string(" ,x\r\n"), std::string("abc\r\n"),
              std::string("abc"), std::string("9\r\n\r\n"), std::string(" 9\r\n"),
              std::string("\xEF\xBB\xBF"
                          "9\r\n")}) {
            for (const bool yes : {true, false}) {
                SCOPED_TRACE(std::string(fromCd ? "CD, " : "server, ") + "version file \"" + file + "\", " +
                             (yes ? "yes" : "no"));
                std::filesystem::remove(folder.File(DbFiles::Version));
                if (file != "<missing>") Write(folder.File(DbFiles::Version), file);
                const std::string before = Database();
                services.MessageBox.Calls.clear();
                services.MessageBox.Answers = {yes ? ui::MsgBoxResult::Yes : ui::MsgBoxResult::No};
                bool busyWhileAsked = true;
                services.MessageBox.WhileShown = [&](const ui::MsgBoxCall&) {
                    busyWhileAsked = BusyPointerShown();
                };
                (fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
                services.MessageBox.WhileShown = nullptr;
                EXPECT_FALSE(busyWhileAsked);
                const std::string question =
                    "The installed airport database has no version. Install version " +
                    std::string(fromCd ? "2" : "8") + "?";
                ASSERT_FALSE(services.MessageBox.Calls.empty());
                EXPECT_EQ(services.MessageBox.Calls[0].Style,
                          ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question);
                if (yes) {
                    EXPECT_EQ(Messages(),
                              (std::vector<std::string>{question, "Your Database has been updated!"}));
                    EXPECT_TRUE(DialogOpen());
                    EXPECT_EQ(Read(folder.File(DbFiles::Version)), fromCd ? "2\r\n" : "8\r\n");
                    EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
                } else {
                    EXPECT_EQ(Messages(), std::vector<std::string>{question});
                    EXPECT_FALSE(DialogOpen());
                    EXPECT_EQ(Database(), before);
                }
                ExpectNoLeftovers(folder.Path());
                if (DialogOpen()) FrmDbUpdate().CmndCancel.Press();
                ui::DestroyUnloadedForms();
            }
        }
    }
}

// A folder where the integrity record, a database file or the version file should be: the database cannot
// be read (or has no version), so Check and the CD import would offer it, but no install could put a file
// there. Nothing is asked: the message names the folder, and nothing is installed. The folder and what it
// holds stay.
TEST_F(CdImportTest, AFolderWhereAFileShouldBeIsNamedAndNothingIsInstalled) {
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"the record", DbFiles::Integrity},
        {"the airport file", AirportDbFileName},
        {"the runway file", RunwayDbFileName},
        {"the version file", DbFiles::Version},
    };
    server.Answers[DbFiles::ServerVersion] = {200, "1\r\n"};
    Write(folder.File("cd/DBdatumCD.txt"), "1\r\n");
    for (const Case& c : cases) {
        for (const bool fromCd : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromCd ? ", CD" : ", server"));
            const std::string path = folder.File(c.file);
            const std::string kept = Read(path);
            std::filesystem::rename(path, path + ".kept");
            std::filesystem::create_directory(path);
            Write(path + "/pilot.txt", "mine");
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {};
            std::vector<std::string> labels;
            services.MessageBox.WhileShown = [&](const ui::MsgBoxCall&) {
                labels.push_back(FrmDbUpdate().Label1.Caption());
            };
            (fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
            services.MessageBox.WhileShown = nullptr;
            EXPECT_EQ(Messages(), std::vector<std::string>{"Path or File Access Error!\r\n" + path +
                                                           " is a folder, not a file.\r\n"
                                                           "The database was not changed."});
            EXPECT_EQ(labels, std::vector<std::string>{""});
            EXPECT_TRUE(DialogOpen());
            EXPECT_EQ(FrmDbUpdate().Label1.Caption(), "");
            EXPECT_EQ(Read(path + "/pilot.txt"), "mine");
            ExpectNoLeftovers(folder.Path());
            FrmDbUpdate().CmndCancel.Press();
            ui::DestroyUnloadedForms();
            std::filesystem::remove_all(path);
            std::filesystem::rename(path + ".kept", path);
            EXPECT_EQ(Read(path), kept);
            EXPECT_EQ(Database(), oldDatabase);
        }
    }
}

// A downgrade is asked as one, and only over a database that cannot be read: version 1 found where the
// server's version 2 is installed.
TEST_F(CdImportTest, AnOlderVersionIsAskedAsOlderOverAnUnreadableDatabase) {
    server.Answers[DbFiles::ServerVersion] = {200, "1\r\n"};
    Write(folder.File("cd/DBdatumCD.txt"), "1\r\n");
    const std::string question = "The installed airport database could not be read. Install version 1, older "
                                 "than the installed version 2?";
    for (const bool readable : {true, false}) {
        for (const bool fromCd : {false, true}) {
            SCOPED_TRACE(std::string(readable ? "readable, " : "unreadable, ") + (fromCd ? "CD" : "server"));
            ASSERT_EQ(InstallDatabase(folder.Path(), newAirports + "\r\n", newRunways + "\r\n", "2\r\n"),
                      FileOutcome::Ok);
            if (!readable) std::filesystem::remove(folder.File(DbFiles::Integrity));
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {ui::MsgBoxResult::Yes};
            (fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
            if (readable) {
                EXPECT_EQ(Messages(),
                          std::vector<std::string>{fromCd ? "There are no new updates available on this CD"
                                                          : "There are no new updates available"});
                EXPECT_EQ(Read(folder.File(DbFiles::Version)), "2\r\n");
            } else {
                EXPECT_EQ(Messages(),
                          (std::vector<std::string>{question, "Your Database has been updated!"}));
                EXPECT_EQ(Read(folder.File(DbFiles::Version)), "1\r\n");
                EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
            }
            if (DialogOpen()) FrmDbUpdate().CmndCancel.Press();
            ui::DestroyUnloadedForms();
        }
    }
}

// A read-only folder, a full disk or a failing disk while the new files are written: the message names the
// file and why, and the database stays as it was.
TEST_F(DbUpdateDialogTest, AFailedInstallNamesTheFileAndWhy) {
    struct Case {
        const char* name;
        std::string failing; // the temporary file whose write fails
        FileOutcome outcome;
        std::string headline, file, reason;
    } cases[] = {
        {"read-only file", "Dvbhp1.hlp.new", FileOutcome::ReadOnly, "Path or File Access Error!",
         AirportDbFileName, "read-only file"},
        {"read-only file system", "Dvbhp1.hlp.new", FileOutcome::ReadOnlyFileSystem,
         "Path or File Access Error!", AirportDbFileName, "read-only file system"},
        {"permission denied", "Dvbhp1.hlp.new", FileOutcome::AccessError, "Path or File Access Error!",
         AirportDbFileName, "permission denied"},
        {"disk full at the record", "DbIntegrity.txt.new", FileOutcome::DiskFull, "Disk Full!",
         DbFiles::Integrity, "disk full"},
        {"disk error at the version", "DBdatumc.txt.new", FileOutcome::IoError, "Device I/O Error!",
         DbFiles::Version, "input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.FileSystem.WriteFailures.clear();
        services.FileSystem.WriteFailures[c.failing] = c.outcome;
        CheckFindsNewer();
        FrmDbUpdate().CmndUpdate.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.headline + "\r\n" + folder.File(c.file) +
                                                       " could not be written (" + c.reason +
                                                       ").\r\nThe database was not changed."});
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
        // Update stays enabled to try again.
        EXPECT_TRUE(FrmDbUpdate().CmndUpdate.Enabled());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// A flush that fails at any step of the install, a new file's, the folder's before and after the swap's
// marker, the marker's own, or the folder's once the new files are in place: the message names the file,
// or the program folder for the folder's and the marker's (the marker is the program's own and never
// named), with the system's reason; the database stays as it was.
TEST_F(DbUpdateDialogTest, AFailedFlushNamesItsFileOrTheFolderAndWhy) {
    const std::string folderName = std::filesystem::path(folder.Path()).filename().string();
    const std::string inFolder = "The program folder " + folder.Path();
    struct Case {
        const char* name;
        std::string flushed;
        int call;
        std::string named;
    } cases[] = {
        {"the new airport file", "Dvbhp1.hlp.new", 1, folder.File(AirportDbFileName)},
        {"the new runway file", "Dvbhp2.hlp.new", 1, folder.File(RunwayDbFileName)},
        {"the new record", "DbIntegrity.txt.new", 1, folder.File(DbFiles::Integrity)},
        {"the new version file", "DBdatumc.txt.new", 1, folder.File(DbFiles::Version)},
        {"the folder before the marker", folderName, 1, inFolder},
        {"the marker", DbFiles::SwapMarker, 1, inFolder},
        {"the folder after the marker", folderName, 2, inFolder},
        {"the folder after the renames", folderName, 3, inFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFindsNewer();
        services.FileSystem.FlushFailureAt = {c.flushed, c.call};
        FrmDbUpdate().CmndUpdate.Press();
        services.FileSystem.FlushFailureAt = {};
        EXPECT_EQ(Messages(), std::vector<std::string>{"Device I/O Error!\r\n" + c.named +
                                                       " could not be written (input/output error).\r\n"
                                                       "The database was not changed."});
        EXPECT_EQ(Database(), oldDatabase);
        ExpectNoLeftovers(folder.Path());
        EXPECT_TRUE(FrmDbUpdate().CmndUpdate.Enabled());
        FrmDbUpdate().CmndCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// A database file the pilot can no longer read (mode 000; the folder and the files the pilot's, as the
// program runs as the pilot): the database is offered again, or as one without a version, Yes installs it
// from the server or the CD, each new file can be read and written by its owner, and a second Check finds
// nothing new.
TEST_F(CdImportTest, AFileAtMode000IsInstalledAgainReadable) {
    AsUnprivilegedUser pilot;
    if (!pilot.Available()) GTEST_SKIP() << "no unprivileged user here";
    const std::string cdAirports = Read(folder.File("cd/Osam87.ini"));
    const std::string cdRunways = Read(folder.File("cd/Sesta87.ini"));
    server.Answers[DbFiles::ServerVersion] = {200, "2\r\n"};
    server.Answers[DbFiles::ServerAirports] = {200, cdAirports};
    server.Answers[DbFiles::ServerRunways] = {200, cdRunways};
    for (const char* name : {AirportDbFileName, DbFiles::Integrity, DbFiles::Version}) {
        for (const bool fromCd : {false, true}) {
            SCOPED_TRACE(std::string(name) + (fromCd ? ", CD" : ", server"));
            ASSERT_EQ(InstallDatabase(folder.Path(), cdAirports, cdRunways, "2\r\n"), FileOutcome::Ok);
            ASSERT_EQ(::chmod(folder.File(name).c_str(), 0), 0);
            pilot.Own(folder.Path());
            pilot.Enter();
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {ui::MsgBoxResult::Yes};
            (fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
            const std::string question =
                name == std::string(DbFiles::Version)
                    ? NoVersionQuestion({"2"})
                    : "The installed airport database could not be read. Install version 2 again?";
            EXPECT_EQ(Messages(), (std::vector<std::string>{question, "Your Database has been updated!"}));
            for (const std::string& file : DatabaseFileNames) {
                struct stat status {};
                ASSERT_EQ(::stat(folder.File(file).c_str(), &status), 0) << file;
                EXPECT_EQ(status.st_mode & 0600, 0600u) << file;
                EXPECT_TRUE(ReadWholeFile(folder.File(file))) << file;
            }
            EXPECT_EQ(Read(folder.File(DbFiles::Version)), "2\r\n");
            EXPECT_TRUE(InstalledDatabaseReadable(folder.Path()));
            if (DialogOpen()) FrmDbUpdate().CmndCancel.Press();
            ui::DestroyUnloadedForms();
            services.MessageBox.Calls.clear();
            (fromCd ? FrmDbUpdate().CmndFromCD : FrmDbUpdate().CmndCheck).Press();
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{fromCd ? "There are no new updates available on this CD"
                                                      : "There are no new updates available"});
            ui::DestroyUnloadedForms();
            pilot.Leave();
        }
    }
}

} // namespace

namespace {

TEST_F(DbUpdateDialogTest, ThePagesUpdateMenusOpenTheDialogAndLeaveThePageUsable) {
    Form1T();
    Form1T().mnuAirportsUpdate.Press();
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(FrmDbUpdate().Visible());
    EXPECT_TRUE(Form1T().Enabled());
    EXPECT_FALSE(FrmDbUpdate().CmndUpdate.Enabled());
    FrmDbUpdate().CmndCancel.Press();
    EXPECT_FALSE(DialogOpen());
    Form1L().mnuFileUpdates.Press();
    EXPECT_TRUE(DialogOpen());
    EXPECT_TRUE(Form1L().Enabled());
    Form1T().Unload();
    Form1L().Unload();
}

} // namespace
