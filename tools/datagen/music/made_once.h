#pragma once

#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <string>

namespace datagen::music {

// Values made once for the whole run, one for each key, on the thread that asks first; a
// thread asking for one being made waits for it. They are kept until the program ends.
template <class Value>
class MadeOnce {
  public:
    template <class Make>
    Value Get(const std::string& key, Make make) {
        std::unique_lock lock(mutex_);
        auto found = made_.find(key);
        if (found != made_.end()) {
            std::shared_future<Value> made = found->second;
            lock.unlock();
            return made.get();
        }
        std::promise<Value> promise;
        std::shared_future<Value> made = promise.get_future().share();
        made_.emplace(key, made);
        lock.unlock();
        try {
            promise.set_value(make());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        return made.get();
    }

  private:
    std::mutex mutex_;
    std::map<std::string, std::shared_future<Value>> made_;
};

}  // namespace datagen::music
