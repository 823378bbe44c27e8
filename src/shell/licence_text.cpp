// The terms-of-use texts.
#include "shell/licence_text.h"

// Returns one string literal, which has static storage, so the pointer stays valid for the whole
// run; callers must not free or change it. Adjacent literals join into a single string.
const char* AgreementText() {
    // Seven numbered sections, each one paragraph with no line break inside, separated by one
    // empty line ("\n\n"); the text ends with "\n". The agreement form adds a CR before each LF
    // when it shows it.
    return "TERMS OF USE\n"
           "\n"
           "1. Purpose. This software estimates takeoff and landing performance and the weight and balance "
           "of the Varkel aircraft. It is a planning aid for trained flight crews and nothing more.\n"
           "\n"
           "2. How the results are made. Every result is computed from curve fits of chart data taken "
           "from the aircraft's performance charts. A curve fit only approximates the chart it was fitted "
           "to, and results between or beyond "
           "the charted lines are interpolated or extrapolated.\n"
           "\n"
           "3. Chart data. Some of the chart lines in this software were derived from neighbouring lines "
           "and are not the aircraft's certified performance data. Results that depend on them may differ "
           "from the certified values.\n"
           "\n"
           "4. No substitute for the flight manual. The results are no substitute for the approved "
           "flight manual and its performance charts, which alone are authoritative. Check every "
           "figure against the approved flight manual before it is used for flight.\n"
           "\n"
           "5. Responsibility. The pilot in command remains responsible for the safe operation of the "
           "aircraft, for the data entered, and for every decision based on the results.\n"
           "\n"
           "6. No warranty. The software is provided as is, without warranty of any kind, express or "
           "implied, including fitness for a particular purpose. The authors are not liable for any loss "
           "or damage that arises from its use.\n"
           "\n"
           "7. Acceptance. By choosing \"Yes, I Agree\" you accept these terms. If you do not accept them, "
           "choose \"No, I Do Not Agree\" and do not use the software.\n";
}

// One paragraph with no line ends, static like the agreement; the label under the agreement box
// wraps it to its width.
const char* LegalWarningText() {
    return "WARNING: Results come from curve fits of chart data, and some chart lines are not the "
           "aircraft's certified data. They are no substitute for the approved flight manual.";
}
