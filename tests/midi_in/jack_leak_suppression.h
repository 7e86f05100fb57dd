// Include once in each program that opens JACK clients. libjack's metadata store (Berkeley DB) keeps
// a few blocks to the end of the process when a client fails to open; they are not ours to free.
#pragma once

extern "C" const char* __lsan_default_suppressions() { return "leak:libdb-5.3.so\n"; }
