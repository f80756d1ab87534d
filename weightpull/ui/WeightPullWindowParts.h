#pragma once

#include <vector>

class QLabel;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace vardel {

class DataSource;
class DbNavigator;

// The parts the weight pull windows share.

// The day tabs row ("Days"), added to `layout`.
QTabBar* addDayTabs(QVBoxLayout& layout, QWidget* parent);

// The read-only header of the current dog: "Dog's Registerd Name", "Breed" and "QRB #" of
// `source`, added to `layout`; returns its three value labels.
std::vector<QLabel*> addDogHeader(QVBoxLayout& layout, QWidget* parent, DataSource* source);

// A navigator with First, Prior, Next and Last on `source`.
DbNavigator* makeNavigator(QWidget* parent, DataSource* source);

}  // namespace vardel
