#pragma once
// Gray tables of the double-buffer (MY9868-type) and MBI5124-type scans: one
// row per segment. MY9868 rows: first, second and third field, then their
// weights; MBI5124 rows: first field, first weight, second field, second
// weight. Over a table the first and second weights of each field add up to
// 2^field. Null for a pair without a table.
const int* Get9868GrayTable(int segment, int grayBits);
const int* Get5124GrayTable(int segment, int grayBits);
