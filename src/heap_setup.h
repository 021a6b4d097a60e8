// Prepares the heap for the model of a large description.
//
// A speed device, kept because the figures of bench/speed_bench.sh fail
// without it: with the model's records as standard types, 10,000 options
// generate in 3.6 times cp of their bytes with it and 4.5 without (at most
// 4), and are read in 1.4 times that cp with it and 2.0 without (at most
// 1.8): without it the heap's pages fault one at a time (2,365 faults for
// reading 10,000 options instead of 91).
#pragma once

#include <cstdio>

// For every run: the heap keeps what is freed and grows in steps of 1 MiB.
// For a large description (`input_size` bytes, from input_file_size): the
// heap grows in large steps and its fresh part is backed by huge pages
// where the system offers them, so that the many small blocks of the model
// cost few page faults; not for small inputs, whose runs would only pay
// for clearing a huge page.
void prepare_heap_for_input(long input_size);

// The size of the regular file on `in`, or 0 for any other input.
long input_file_size(std::FILE *in);
