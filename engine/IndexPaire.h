#pragma once
// The record number, 1 to 462, of the ordered pair (a, b) of distinct arcana in table TB462:
// the pairs run by a, then by b, with b = a left out. (a, b) and (b, a) are different records.

int IndexPaire(int a, int b);
