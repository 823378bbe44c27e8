"""Exact polynomial interpolation shared by the chart generators: the ascending coefficients, as
Fractions, of the polynomial through given points (Lagrange form). Standard library only."""

from fractions import Fraction as Fr


def poly_through(points):
    """Exact ascending coefficients of the polynomial through the (x, y) points; x and y are taken
    exactly (ints, Fractions, decimal texts or floats as they are)."""
    n = len(points)
    coef = [Fr(0)] * n
    for i, (xi, yi) in enumerate(points):
        basis = [Fr(1)]
        denom = Fr(1)
        for j, (xj, _) in enumerate(points):
            if j == i:
                continue
            # basis *= (x - xj)
            basis = [Fr(0)] + basis
            for k in range(len(basis) - 1):
                basis[k] -= Fr(xj) * basis[k + 1]
            denom *= Fr(xi) - Fr(xj)
        for k in range(n):
            coef[k] += Fr(yi) * basis[k] / denom
    return coef
