#include <cstdlib>
#include <fstream>

#include "engine/storage/nrbf/reader.h"
#include "engine/storage/nrbf/writer.h"
#include "support/nrbf_samples.h"

using namespace ks;
using namespace ks::test;

/// Sows the corpus in the working folder with whole streams, so that the search starts deep.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ofstream("corpus/ours", std::ios::binary) << nrbf::Write(samples::Garage());
  std::ofstream("corpus/foreign", std::ios::binary) << samples::ForeignGarage();
  return 0;
}

/// No input may crash the reader, and whatever it accepts must survive being saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = nrbf::Read({reinterpret_cast<const char*>(data), size}, samples::kGarage);
  if (!read || !*read) return 0;
  const std::string saved = nrbf::Write(**read);
  const auto again = nrbf::Read(saved, samples::kGarage, {.values = SIZE_MAX});
  if (!again || nrbf::Write(**again) != saved) std::abort();
  return 0;
}
