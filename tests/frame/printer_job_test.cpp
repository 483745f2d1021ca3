// The window's printing into a PDF file on a disk that fills up: the toolkit writes the file
// without saying that a write failed, and the job must see it. Run for real with the write
// failures injected (ctest "PrinterJob.FullDisk"); without them the test has nothing to do.
#include "frame/printer_job.h"

#include <dlfcn.h>

#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file_io.h"
#include "test_dirs.h"

TEST(PrinterJob, AFullDiskLeavesThePreviousPdfAndSaysSo) {
  if (!dlsym(RTLD_DEFAULT, "write_fault_loaded")) GTEST_SKIP() << "write failures are injected in another run";
  const std::string dir = FreshDir("printer_job_full");
  const std::string pdf = dir + "map.pdf";
  ASSERT_TRUE(platform::SaveAtomically(pdf, "previous PDF"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  ::setenv("WRITE_FAULT_DIR", dir.c_str(), 1);
  ::setenv("WRITE_FAULT_AFTER", "0", 1);  // nothing reaches the disk: an empty file
  frame::PrinterJob job(printer);
  std::string error;
  bool printed = job.Begin(&error);
  if (printed) {
    for (int i = 0; i < 200; ++i) job.Canvas().Rectangle(10 * i, 10, 10 * i + 500, 900);
    printed = job.End(&error);
  }
  ::unsetenv("WRITE_FAULT_DIR");
  EXPECT_FALSE(printed);
  EXPECT_NE(error.find("\x93\x72\x92\x86"), std::string::npos) << error;  // 途中 (Shift-JIS): cut short
  EXPECT_EQ(platform::ReadFileBytes(pdf).value_or(""), "previous PDF");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}
