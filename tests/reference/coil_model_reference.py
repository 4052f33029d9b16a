#!/usr/bin/env python3
"""Reference inductances for the coil model's unit test (tests/unit/coil_model_test.cpp).

The model's formulas in exact decimal arithmetic (60 significant digits, far beyond a double's
17): each input and coefficient is the exact value of the double the program uses (the double
nearest the decimal written), every operation is carried out as the model groups it, and only
the end value is rounded, to the nearest double. So a reference differs from the program's
double arithmetic by its rounding errors alone, a few units in the last place.

    python3 tests/reference/coil_model_reference.py            # prints the table of cases
    python3 tests/reference/coil_model_reference.py --check tests/unit/coil_model_test.cpp
        # fails unless every reference case in the test holds the value printed here
"""

import decimal
import re
import sys
from decimal import Decimal

decimal.getcontext().prec = 60


def exact(value):
    """The exact value of a Python float (a double): Decimal(float) converts without rounding."""
    return Decimal(float(value))


# The coefficients as doubles, as the program holds them.
F1_LINEAR, F1_SQUARE, F1_DENOMINATOR = exact(0.383901), exact(0.017108), exact(0.258952)
F2_LINEAR, F2_SQUARE, F2_CUBE = exact(0.093842), exact(0.002029), exact(0.000801)
PI, THREE_PI, LOG_OFFSET, SCALE = exact(3.14), exact(9.42), exact(0.5), exact(1000)


def f1(x):
    return ((1 + F1_LINEAR * x) + F1_SQUARE * (x * x)) / (1 + F1_DENOMINATOR * x)


def f2(x):
    return (F2_LINEAR * x + F2_SQUARE * (x * x)) - F2_CUBE * ((x * x) * x)


def inductance(n, a, b):
    """(form, microhenries) for n turns, length a and diameter b, all doubles."""
    n, a, b = exact(n), exact(a), exact(b)
    if 2 * a <= b:
        x = (4 * a * a) / (b * b)
        k = f1(x) - (8 * a) / (THREE_PI * b)
        q = ((((n * n) * PI) * (a * a)) / b) * k
        return 'kRational', q / SCALE
    x = (b * b) / (4 * (a * a))
    g = (((8 * a) / b).ln() - LOG_OFFSET) * f1(x) + f2(x)
    q = ((n * n) * a) * g
    return 'kLogarithmic', q / SCALE


# The unit test's reference cases: name, then n, a and b as the test writes them.
CASES = [
    ('boundary_takes_rational_form', '10', '10', '20'),
    ('just_past_boundary', '10', '10.000001', '20'),
    ('long_coil', '20', '20', '20'),
    ('short_coil', '10', '5', '20'),
    ('one_turn_short_coil', '1', '1', '10'),
    ('negative_turns_enter_squared', '-20', '20', '20'),
    ('diameter_square_underflows_to_zero', '3', '7', '1e-200'),
    ('tiny_diameter', '1', '1', '1e-170'),
]


def references():
    """name -> (form, the reference rounded to the nearest double)."""
    table = {}
    for name, n, a, b in CASES:
        form, value = inductance(float(n), float(a), float(b))
        table[name] = (form, float(value))
    return table


def check(test_file):
    """Compares the CoilCase rows of the test with the references; returns the exit status."""
    text = open(test_file, encoding='utf-8').read()
    rows = re.findall(r'CoilCase\{"(\w+)",\s*([^,]+),\s*([^,]+),\s*([^,]+),\s*(\w+),\s*([^}]+)\}',
                      text)
    table = references()
    status = 0
    if sorted(name for name, *_ in rows) != sorted(table):
        print(f'the test has the cases {sorted(name for name, *_ in rows)}, '
              f'the references {sorted(table)}', file=sys.stderr)
        status = 1
    for name, n, a, b, form, written in rows:
        if name not in table:
            continue
        expected_form, expected = table[name]
        case = next(c for c in CASES if c[0] == name)
        inputs = [float(v) for v in (n, a, b)]
        if inputs != [float(v) for v in case[1:]]:
            print(f'{name}: inputs {inputs}, the references use {case[1:]}', file=sys.stderr)
            status = 1
        if form != expected_form or float(written) != expected:
            print(f'{name}: the test has {form} {written}, the reference is {expected_form} '
                  f'{expected!r}', file=sys.stderr)
            status = 1
    if status == 0:
        print(f'{len(rows)} reference values agree')
    return status


def main(arguments):
    if len(arguments) == 2 and arguments[0] == '--check':
        return check(arguments[1])
    if arguments:
        print(__doc__, file=sys.stderr)
        return 2
    for name, (form, value) in references().items():
        print(f'{name}\t{form}\t{value!r}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
