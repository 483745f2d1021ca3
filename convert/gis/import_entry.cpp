// The entry of the importer library that zuconv loads for --import (convert/import_library.h).
#include "convert/gis/import_command.h"
#include "convert/import_library.h"

extern "C" __attribute__((visibility("default"))) int zuconv_import_v1(const convert::ImportCall& call) {
  if (call.optionsSize != sizeof(convert::gis::ImportOptions)) {
    *call.err << "zuconv: 取り込みの部品がこのプログラムと合いません\n";
    return 1;
  }
  return convert::gis::RunImport(*call.input, *call.output, *call.options, *call.out, *call.err);
}
