// The output editor's Open, from the dialog's answer until the whole text is laid out and the window
// painted: a real worksheet; the largest files it accepts, by bytes (one line, alternating bold runs in
// RTF) and by lines (sheet lines, line ends, CR LF, 10-byte lines, an RTF file of paragraph marks, NUL
// bytes, which count as lines); and files one byte or one line past its bounds (refused). Runs on Qt's
// offscreen platform.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/worksheets.h"
#include "support/service_doubles.h"
#include "window_bench_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    return BenchFolder("varkel_editor_bench_");
}

std::string MakeFile(const std::string& name, const std::string& contents) {
    const fs::path path = Folder() / name;
    if (!fs::exists(path)) std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

std::string AlternatingBold(size_t bytes) {
    std::string rtf = "{\\rtf1 ";
    while (rtf.size() < bytes)
        rtf += "\\b a\\b0 b";
    return rtf + "}";
}

constexpr size_t MaxLines = FormFileSaveForm::MaxOpenLines;

// count lines of the given line, as long as the file stays within the byte bound.
std::string Repeated(const std::string& line, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && text.size() + line.size() <= FormFileSaveForm::MaxOpenBytes; ++i)
        text += line;
    return text;
}

std::string ParagraphMarks(size_t count) {
    return "{\\rtf1 " + Repeated("\\par ", count) + "}";
}

void OpenInEditor(benchmark::State& state, const std::string& path, bool opens = true) {
    ui::TestServices services;
    AppState.CurrentPage = "none";
    FormFileSaveForm& editor = FormFileSave();
    editor.Show();
    QApplication::processEvents();
    size_t characters = 0;
    for (auto _ : state) {
        services.FileDialog.Answers.push_back(path);
        editor.Command9.Press();
        QTextEdit* box = editor.RichTextBox1.Editor();
        box->document()->documentLayout()->documentSize(); // laid out to the end
        box->viewport()->grab();                           // and painted
        QApplication::processEvents();
        characters = static_cast<size_t>(box->document()->characterCount());
    }
    const bool opened = editor.CurrentFile() == path && characters > path.size() + 10;
    if (opened != opens) state.SkipWithError(opens ? "the file did not open" : "the file was not refused");
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    editor.Unload();
    ui::DestroyUnloadedForms();
}

void BM_Worksheet(benchmark::State& state) {
    OpenInEditor(state, MakeFile("worksheet.txt", FullWorksheet() + "\r\n"));
}
void BM_ShortLines_Largest(benchmark::State& state) {
    OpenInEditor(state,
                 MakeFile("largest_lines.txt", Repeated("Runway Length........ 5500 ft\r\n", MaxLines)));
}
void BM_OneLine_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("largest_line.txt", std::string(FormFileSaveForm::MaxOpenBytes, 'w')));
}
void BM_LineEnds_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("line_ends.txt", std::string(MaxLines, '\n')));
}
void BM_CrLf_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("crlf.txt", Repeated("\r\n", MaxLines)));
}
void BM_TenByteLines_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("ten.txt", Repeated("123456789\n", MaxLines)));
}
void BM_ParagraphMarksRtf_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("par.rtf", ParagraphMarks(MaxLines)));
}
void BM_NulBytes_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("nul.txt", std::string(MaxLines, '\0')));
}
void BM_AlternatingBoldRtf_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("bold.rtf", AlternatingBold(FormFileSaveForm::MaxOpenBytes - 16)));
}
void BM_OneLine_OneByteMore_Refused(benchmark::State& state) {
    OpenInEditor(state, MakeFile("more_bytes.txt", std::string(FormFileSaveForm::MaxOpenBytes + 1, 'w')),
                 false);
}
void BM_LineEnds_OneMore_Refused(benchmark::State& state) {
    OpenInEditor(state, MakeFile("more_line_ends.txt", std::string(MaxLines + 1, '\n')), false);
}

} // namespace

BENCHMARK(BM_Worksheet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShortLines_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OneLine_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LineEnds_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CrLf_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TenByteLines_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParagraphMarksRtf_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NulBytes_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlternatingBoldRtf_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OneLine_OneByteMore_Refused)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LineEnds_OneMore_Refused)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "varkel_editor_bench_");
}
