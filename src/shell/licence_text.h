// The terms-of-use texts shown by the agreement and its read-only view.
#pragma once

// The agreement: several paragraphs separated by empty lines, lines ended by LF.
const char* AgreementText();
// The short warning under the agreement.
const char* LegalWarningText();
