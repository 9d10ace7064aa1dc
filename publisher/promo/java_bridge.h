// Our view of the engine's bridge to Java on Android: open a Java class, call
// its static members, set a static field, and hand it proxies that implement
// Java interfaces. The Android front end implements it over JNI; tests use a
// fake native library.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace UPM::ZentropeStarterKit {

// One argument or result crossing the bridge.
using JavaValue = std::variant<std::monostate, int, bool, std::string>;

// A native object that implements a Java interface. The library calls its
// methods by name, possibly on threads of its own.
class JavaProxy {
 public:
  explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  // The fully qualified name of the Java interface implemented.
  const std::string& javaInterface() const { return javaInterface_; }
  // A call from Java. False when the method or its arguments do not match the interface.
  virtual bool invoke(std::string_view method, const std::vector<JavaValue>& args) = 0;

 private:
  std::string javaInterface_;
};

// A Java class opened for one call and released when this goes away.
class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual void callStatic(std::string_view method, const std::vector<std::shared_ptr<JavaProxy>>& args) = 0;
  virtual int callStaticInt(std::string_view method) = 0;
  virtual bool callStaticBool(std::string_view method) = 0;
  virtual std::string callStaticString(std::string_view method) = 0;
  virtual void setStatic(std::string_view field, std::shared_ptr<JavaProxy> value) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // Null when the class cannot be found.
  virtual std::unique_ptr<JavaClass> openClass(std::string_view className) = 0;
};

}  // namespace UPM::ZentropeStarterKit
