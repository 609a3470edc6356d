// The smallest Qt Widgets program of the same kind as holvinde: a dialog
// with a label and a button, run modally.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle("Bare Qt dialog");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Hello"));
  layout->addWidget(new QPushButton("OK"));
  return dialog.exec();
}
