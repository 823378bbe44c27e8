"""Generators of the landing charts' supplied lines; tools/landing_charts.py runs them."""
