#pragma once
// A print job that records what is drawn on its one canvas, where each page begins, and the
// job's steps in order.
#include <string>
#include <vector>

#include "frame/print_job.h"
#include "platform/recording_device.h"

struct RecordingJob : frame::PrintJob {
  frame::PageMetrics page;
  platform::RecordingDevice canvas;
  std::vector<std::size_t> pageStarts;  // log positions
  std::vector<std::string> steps;       // "Begin", "NewPage", "Abort", "End"

  explicit RecordingJob(frame::PageMetrics metrics) : page(metrics) {}
  frame::PageMetrics Page() const override { return page; }
  bool Begin(std::string*) override {
    steps.push_back("Begin");
    pageStarts.push_back(0);
    return true;
  }
  platform::Device& Canvas() override { return canvas; }
  void SetPatternScale(double) override {}
  bool NewPage(std::string*) override {
    steps.push_back("NewPage");
    pageStarts.push_back(canvas.Log().size());
    return true;
  }
  void Abort() override { steps.push_back("Abort"); }
  bool End(std::string*) override {
    steps.push_back("End");
    return true;
  }
  std::size_t Pages() const { return pageStarts.size(); }
  // The log lines of a page (from 0).
  std::vector<std::string> Log(std::size_t index) const {
    const std::size_t from = pageStarts.at(index);
    const std::size_t to = index + 1 < pageStarts.size() ? pageStarts[index + 1] : canvas.Log().size();
    return std::vector<std::string>(canvas.Log().begin() + from, canvas.Log().begin() + to);
  }
  std::vector<std::string> Calls(std::size_t index, const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : Log(index))
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};
