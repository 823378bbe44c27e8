// Piecewise polynomial lines.
#include "charts/piecewise.h"

double EvaluatePieces(double x, std::initializer_list<double> breaks,
                      std::initializer_list<PolyPiece> pieces) {
    int index = SelectPiece(breaks.begin(), static_cast<int>(breaks.size()), x);
    // A curve given with fewer pieces than its breaks select falls back on its last piece for x
    // beyond them.
    if (index >= static_cast<int>(pieces.size())) index = static_cast<int>(pieces.size()) - 1;
    return EvaluatePiece(pieces.begin()[index], x);
}
