#pragma once
// The order areas are drawn in, so that an enclave keeps its fill. An IDT polygon has no holes
// and is filled whole, in header order: an area lying in a hole of another must come after it.
#include <cstddef>
#include <vector>

#include "convert/gis/idt_writer.h"

namespace convert::gis {

struct EnclaveOrder {
  std::vector<std::size_t> order;    // the areas' indexes in drawing order
  std::vector<std::size_t> delayed;  // areas put after an area around them
  std::vector<std::size_t> tangled;  // areas that lie around each other: one of them is hidden
};

// `holed[a][k]` tells whether polygon k of area a had holes; only those can hold another area.
// Areas keep their order except where an enclave must follow the area around it.
EnclaveOrder OrderForEnclaves(const std::vector<DrawnArea>& areas, const std::vector<std::vector<bool>>& holed);

// Puts the areas in the order found.
void ApplyOrder(const EnclaveOrder& order, std::vector<DrawnArea>* areas);

}  // namespace convert::gis
