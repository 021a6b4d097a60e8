// The tool's legal notice (after --version) and maintainer line (after help).
#pragma once

void print_copyright();
void print_reportbugs();
